#include "shell/HelpWindow.h"

#include "shell/HelpSearch.h"
#include "shell/WebPages.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// The help topics are a resource of a static library: registered before the first use.
static void registerHelpTopics() {
    Q_INIT_RESOURCE(help);
}

namespace {

const QString kScheme = QStringLiteral("pomoc:");
constexpr int kTopicRole = Qt::UserRole;
constexpr int kTextRole = Qt::UserRole + 1;       // the topic's text as the search compares it
constexpr int kParentOnlyRole = Qt::UserRole + 2; // a form shown only for the topics found in it

QString resourceText(const QString& path) {
    static const bool registered = (registerHelpTopics(), true);
    (void)registered;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The contents list "spis.txt": one topic a line; a topic indented by blanks belongs to the
// nearest topic above it that is not indented (the form it explains).
struct ContentsLine {
    QString topic;
    bool nested;
};

QList<ContentsLine> contentsLines() {
    QList<ContentsLine> lines;
    for (const QString& line : resourceText(QStringLiteral(":/help/spis.txt")).split('\n')) {
        if (!line.trimmed().isEmpty())
            lines.append({line.trimmed(), line.front().isSpace()});
    }
    return lines;
}

// Under its form a topic needs no form name: "PIT-37, część D: ..." is "Część D: ...".
QString titleUnder(const QString& title, const QString& formTitle) {
    const QString form = formTitle.section(QStringLiteral(" – "), 0, 0) + QStringLiteral(", ");
    if (!title.startsWith(form))
        return title;
    QString shorter = title.mid(form.size());
    shorter[0] = shorter[0].toUpper();
    return shorter;
}

} // namespace

HelpWindow* HelpWindow::instance() {
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow;
    return window;
}

QString HelpWindow::topicText(const QString& topic) {
    if (topic.isEmpty() || topic.contains(QStringLiteral("..")))
        return {};
    return resourceText(":/help/" + topic + ".html");
}

QString HelpWindow::topicTitle(const QString& topic) {
    static const QRegularExpression heading(QStringLiteral("<h2>(.*?)</h2>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString title = heading.match(topicText(topic)).captured(1);
    return QTextDocumentFragment::fromHtml(title).toPlainText().simplified();
}

QStringList HelpWindow::contentsTopics() {
    QStringList topics;
    for (const ContentsLine& line : contentsLines())
        topics.append(line.topic);
    return topics;
}

QString HelpWindow::topicOfAddress(const QString& address) {
    const QString text = address.trimmed();
    return text.startsWith(kScheme, Qt::CaseInsensitive) ? text.mid(kScheme.size()).trimmed()
                                                         : QString();
}

void HelpWindow::showTopic(const QString& topic) {
    HelpWindow* window = instance();
    window->search_->clear(); // the topic asked for is shown in the whole contents
    window->display(topic);
    window->show();
    window->raise();
    window->activateWindow();
}

// in.r76 comes with the updates: of its addresses only web pages go to the desktop, never a
// local file or program.
void HelpWindow::openAddress(const QString& address) {
    const QString topic = topicOfAddress(address);
    if (!topic.isEmpty()) {
        showTopic(topic);
        return;
    }
    const QUrl url(address.trimmed());
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        WebPages::open(url.toString());
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , contents_(new QTreeWidget)
    , search_(new QLineEdit)
    , found_(new QLabel)
    , browser_(new QTextBrowser) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(860, 560);
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setHeaderLabel(QStringLiteral("Spis treści"));
    search_->setObjectName(QStringLiteral("HelpSearch"));
    search_->setPlaceholderText(QStringLiteral("Szukaj w pomocy..."));
    search_->setClearButtonEnabled(true);
    found_->setObjectName(QStringLiteral("HelpFound"));
    found_->hide();
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenLinks(false);
    auto* closing = new QAction(this);
    closing->setShortcut(QKeySequence(Qt::Key_Escape));
    closing->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(search_);
    sideLayout->addWidget(found_);
    sideLayout->addWidget(contents_, 1);
    auto* splitter = new QSplitter;
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 580});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    buildContents();
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { display(item->data(0, kTopicRole).toString()); });
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { display(item->data(0, kTopicRole).toString()); });
    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::search);
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::openFirstFound);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { openAddress(url.toString()); });
}

void HelpWindow::buildContents() {
    QTreeWidgetItem* book = nullptr;
    for (const ContentsLine& line : contentsLines()) {
        auto* item =
            line.nested && book ? new QTreeWidgetItem(book) : new QTreeWidgetItem(contents_);
        if (!line.nested)
            book = item;
        const QString title = topicTitle(line.topic);
        item->setText(0, item == book ? title : titleUnder(title, book->text(0)));
        item->setToolTip(0, title);
        item->setData(0, kTopicRole, line.topic);
        const QString text = QTextDocumentFragment::fromHtml(topicText(line.topic)).toPlainText();
        item->setData(0, kTextRole, HelpSearch::searchText(text));
        terms_.insert(line.topic, HelpSearch::termsOf(text));
    }
}

void HelpWindow::display(const QString& topic) {
    QString text = topicText(topic);
    current_ = text.isEmpty() ? contentsTopics().value(0) : topic;
    if (text.isEmpty())
        text = topicText(current_);
    browser_->setHtml(text);
    setWindowTitle(QStringLiteral("Pomoc - ") + topicTitle(current_));
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if ((*it)->data(0, kTopicRole).toString() == current_) {
            if (QTreeWidgetItem* book = (*it)->parent())
                book->setExpanded(true); // the topic shown is seen selected in its form
            contents_->setCurrentItem(*it);
            contents_->scrollToItem(*it);
            break;
        }
    }
}

QStringList HelpWindow::foundTopics() const {
    QStringList topics;
    for (QTreeWidgetItemIterator it(contents_); *it; ++it)
        if (!(*it)->isHidden() && !(*it)->data(0, kParentOnlyRole).toBool())
            topics.append((*it)->data(0, kTopicRole).toString());
    return topics;
}

bool HelpWindow::matches(const QTreeWidgetItem* item, const QList<QStringList>& query) const {
    return HelpSearch::matches(terms_.value(item->data(0, kTopicRole).toString()),
                               item->data(0, kTextRole).toString(), query);
}

// A form's entry stays in sight while one of its topics is found, greyed when it is not
// found itself.
void HelpWindow::search(const QString& words) {
    const QList<QStringList> wanted = HelpSearch::queryOf(words);
    int count = 0;
    for (int i = 0; i < contents_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* book = contents_->topLevelItem(i);
        bool anyChild = false;
        for (int j = 0; j < book->childCount(); ++j) {
            QTreeWidgetItem* item = book->child(j);
            const bool match = matches(item, wanted);
            item->setHidden(!match);
            anyChild = anyChild || match;
            count += match;
        }
        const bool match = matches(book, wanted);
        count += match;
        book->setHidden(!match && !anyChild);
        book->setData(0, kParentOnlyRole, !match);
        book->setForeground(0, match ? palette().text() : palette().placeholderText());
        book->setExpanded(!wanted.isEmpty() && anyChild);
    }
    found_->setText(QStringLiteral("Znalezione tematy: %1").arg(count));
    found_->setVisible(!wanted.isEmpty());
}

void HelpWindow::openFirstFound() {
    const QStringList topics = foundTopics();
    if (!topics.isEmpty())
        display(topics.front());
}
