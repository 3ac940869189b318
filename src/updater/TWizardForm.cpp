#include "updater/TWizardForm.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Aktualizator programu Velunor");
constexpr QSize kPictureSize(164, 309);
constexpr int kMaxDots = 20;

QPixmap welcomePicture() {
    QPixmap picture(kPictureSize);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, kPictureSize.height());
    gradient.setColorAt(0, QColor(0, 0, 128));
    gradient.setColorAt(1, QColor(40, 100, 210));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    painter.drawText(picture.rect().adjusted(0, 0, 0, -24), Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Velunor\n2006"));
    return picture;
}

// A page of the wizard in the given colour, laid out by layout.
QWidget* filledPage(QPalette::ColorRole role, QBoxLayout* layout, const QMargins& margins) {
    auto* page = new QWidget;
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, palette.color(role));
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    layout->setContentsMargins(margins);
    page->setLayout(layout);
    return page;
}

QLabel* wrappedLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* boldLabel(const QString& text = QString(), int pointSize = 0) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

QFrame* bevelLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QUrl webSiteUrl(const std::string& address) {
    return QUrl::fromUserInput(QString::fromStdString(address));
}

} // namespace

TWizardForm::TWizardForm(std::string programFolder, UpdateSettings settings, bool checkAtOnce,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
    , folder_(std::move(programFolder))
    , settings_(std::move(settings))
    , checkAtOnce_(checkAtOnce)
    , client_(new HttpClient(this))
    , netGet_(folder_, settings_, *client_, *this) {
    setWindowTitle(kTitle);
    setFixedSize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    headerPanel_ = createHeaderPanel();
    headerPanel_->setObjectName(QStringLiteral("headerPanel"));
    layout->addWidget(headerPanel_);
    pages_ = new QStackedWidget;
    pages_->addWidget(createWelcomePage());
    pages_->addWidget(createChoicePage());
    pages_->addWidget(createWorkPage());
    layout->addWidget(pages_, 1);
    layout->addWidget(bevelLine());
    layout->addWidget(createButtonRow());
    connect(client_, &HttpClient::progress, this, &TWizardForm::transferProgress);
    if (const auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    showPage(0);
}

QWidget* TWizardForm::createHeaderPanel() {
    auto* layout = new QVBoxLayout;
    auto* panel = filledPage(QPalette::Base, layout, {});
    layout->setSpacing(0);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(20, 10, 20, 10);
    header_ = boldLabel();
    header_->setObjectName(QStringLiteral("header"));
    description_ = new QLabel;
    description_->setObjectName(QStringLiteral("description"));
    description_->setIndent(15);
    texts->addWidget(header_);
    texts->addWidget(description_);
    layout->addLayout(texts);
    layout->addWidget(bevelLine());
    return panel;
}

QWidget* TWizardForm::createWelcomePage() {
    auto* layout = new QHBoxLayout;
    auto* page = filledPage(QPalette::Base, layout, {});
    auto* picture = new QLabel;
    picture->setPixmap(welcomePicture());
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(20, 20, 20, 20);
    auto* title = boldLabel(kTitle, 12);
    title->setWordWrap(true);
    texts->addWidget(title);
    texts->addSpacing(15);
    texts->addWidget(wrappedLabel(
        QStringLiteral("Program umożliwia sprawdzenie czy dostępna jest nowsza wersja programu "
                       "oraz umożliwia pobranie dostepnej aktualizacji.")));
    texts->addStretch();
    layout->addWidget(picture);
    layout->addLayout(texts, 1);
    return page;
}

QWidget* TWizardForm::createChoicePage() {
    auto* layout = new QVBoxLayout;
    auto* page = filledPage(QPalette::Button, layout, {40, 20, 40, 20});
    layout->addWidget(wrappedLabel(QStringLiteral("Aby dokonać sprawdzenia czy wymagana jest "
                                                  "aktualizacja wybierz opcję <b>Sprawdź "
                                                  "wersję.</b>")));
    layout->addSpacing(20);
    layout->addWidget(
        wrappedLabel(QStringLiteral("Aby kontynuować proces aktualizacji wybierz <b>Dalej.</b>")));
    layout->addStretch();
    return page;
}

QWidget* TWizardForm::createWorkPage() {
    auto* layout = new QVBoxLayout;
    auto* page = filledPage(QPalette::Button, layout, {40, 15, 40, 15});
    log_ = new QListWidget;
    log_->setObjectName(QStringLiteral("log"));
    log_->setFont(QFont(QStringLiteral("Arial"), 9));
    QPalette palette = log_->palette();
    palette.setColor(QPalette::Base, QColor(0, 0, 128));
    palette.setColor(QPalette::Text, Qt::white);
    log_->setPalette(palette);
    progress_ = new QProgressBar;
    progress_->setTextVisible(false);
    layout->addWidget(log_, 1);
    layout->addSpacing(10);
    layout->addWidget(progress_);
    return page;
}

QWidget* TWizardForm::createButtonRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 10);
    layout->setSpacing(4);
    const QUrl site = webSiteUrl(settings_.webSite);
    logo_ = boldLabel(site.host().isEmpty() ? site.toString() : site.host());
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->installEventFilter(this);
    checkButton_ = new QPushButton;
    backButton_ = new QPushButton;
    nextButton_ = new QPushButton;
    cancelButton_ = new QPushButton;
    layout->addWidget(logo_);
    layout->addStretch();
    layout->addWidget(checkButton_);
    layout->addWidget(backButton_);
    layout->addWidget(nextButton_);
    layout->addSpacing(6);
    layout->addWidget(cancelButton_);
    connect(checkButton_, &QPushButton::clicked, this, [this] { showPage(page_ + 1, true); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(backButton_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(cancelButton_, &QPushButton::clicked, this, &TWizardForm::cancelClick);
    return row;
}

void TWizardForm::showPage(int page, bool check) {
    page_ = page;
    pages_->setCurrentIndex(page);
    headerPanel_->setVisible(page != 0);
    if (page == 0) {
        setButtons({}, {}, QStringLiteral("Dalej >"), QStringLiteral("Anuluj"));
    } else if (page == 1) {
        header_->setText(QStringLiteral("Proszę wybrać jedną z opcji"));
        description_->clear();
        setButtons(QStringLiteral("Sprawdź wersję"), QStringLiteral("< Wstecz"),
                   QStringLiteral("Dalej >"), QStringLiteral("Anuluj"));
    } else {
        header_->setText(QStringLiteral("Aktualizacja"));
        description_->setText(QStringLiteral("Proszę czekać, trwa autoryzacja..."));
        setButtons({}, {}, {}, QStringLiteral("Przerwij"));
        running_ = true;
        // The request starts once the page is on screen.
        QTimer::singleShot(0, this, [this, check] { startRequest(check); });
    }
}

void TWizardForm::setButtons(const QString& check, const QString& back, const QString& next,
                             const QString& cancel) {
    const std::pair<QPushButton*, QString> buttons[] = {
        {checkButton_, check}, {backButton_, back}, {nextButton_, next}, {cancelButton_, cancel}};
    for (const auto& [button, caption] : buttons) {
        button->setText(caption);
        button->setVisible(!caption.isEmpty());
    }
}

void TWizardForm::startRequest(bool check) {
    dots_ = 1;
    netGet_.request(check);
    running_ = false;
    if (closeAsked_)
        close();
}

void TWizardForm::transferProgress(qint64 total, qint64 received, bool fileTransfer) {
    dots_ = dots_ >= kMaxDots ? 0 : dots_ + 1;
    header_->setText(QStringLiteral("Aktualizacja") + QString(dots_, QLatin1Char('.')));
    if (fileTransfer && total > 0) {
        progress_->setMaximum(static_cast<int>(total));
        progress_->setValue(static_cast<int>(received));
    }
}

void TWizardForm::cancelClick() {
    if (running_)
        netGet_.abort();
    else
        close();
}

void TWizardForm::clearLog() {
    log_->clear();
    progress_->setValue(0);
}

void TWizardForm::log(const std::string& message) {
    auto* item = new QListWidgetItem(QString::fromStdString(message), log_);
    log_->setCurrentItem(item);
    log_->scrollToItem(item);
}

void TWizardForm::setHeader(const std::string& header) {
    header_->setText(QString::fromStdString(header));
}

void TWizardForm::setDescription(const std::string& description) {
    description_->setText(QString::fromStdString(description));
}

void TWizardForm::showFinished() {
    setButtons({}, QStringLiteral("< Wstecz"), {}, QStringLiteral("Zakończ"));
}

void TWizardForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (checkAtOnce_) {
        checkAtOnce_ = false;
        QTimer::singleShot(0, this, [this] { showPage(2, true); });
    }
}

void TWizardForm::closeEvent(QCloseEvent* event) {
    if (running_) {
        // The request still runs below this handler; the window closes once it has ended.
        closeAsked_ = true;
        netGet_.abort();
        event->ignore();
        return;
    }
    askToStartVelmain();
    event->accept();
}

bool TWizardForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == logo_ && event->type() == QEvent::MouseButtonRelease) {
        openWebSite();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TWizardForm::openWebSite() {
    const QUrl site = webSiteUrl(settings_.webSite);
    if (site.scheme() == QLatin1String("http") || site.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(site);
}

void TWizardForm::askToStartVelmain() {
    QMessageBox question(QMessageBox::Information, kTitle,
                         QStringLiteral("Czy uruchomić program ponownie?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    question.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    if (question.exec() != QMessageBox::Yes)
        return;
    const QString folder = QString::fromStdString(folder_);
    const QString program = folder + QStringLiteral("velmain");
    if (!QProcess::startDetached(program, {}, folder))
        QMessageBox::warning(this, kTitle,
                             QStringLiteral("Nie można uruchomić programu ") + program);
}
