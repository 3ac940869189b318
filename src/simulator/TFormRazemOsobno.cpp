#include "simulator/TFormRazemOsobno.h"

#include "simulator/CalculatorEdit.h"
#include "simulator/JointOrSeparate.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Captions are small so that the longest fits its column on one line.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    return label;
}

QFrame* bevel(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

TFormRazemOsobno::TFormRazemOsobno(QWidget* parent)
    : QWidget(parent)
    , recalculateAction_(new QAction(QStringLiteral("&Przelicz"), this))
    , action2_(new QAction(QStringLiteral("&Zakończ"), this)) {
    setObjectName(QStringLiteral("FormRazemOsobno"));
    setWindowTitle(QStringLiteral("Razem czy osobno"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(440, 381);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    const QString heads[] = {QStringLiteral("Podatnik"), QStringLiteral("Małżonek"),
                             QStringLiteral("Wspólnie")};
    for (int column = 0; column < 3; ++column) {
        auto* head = new QLabel(QStringLiteral("<b>%1</b>").arg(heads[column]), this);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, 2 * column);
        if (column < 2)
            grid->addWidget(bevel(this), 0, 2 * column + 1, 16, 1);
    }
    for (int person = 0; person < 2; ++person) {
        const QString n = QString::number(person + 1);
        const int column = 2 * person;
        addInput(grid, "Przychod" + n, QStringLiteral("Przychód"), 1, column);
        addInput(grid, "Odliczenia" + n, QStringLiteral("Odliczenia od przychodu"), 3, column);
        addResult(grid, "Dochod" + n, QStringLiteral("Dochód"), 5, column);
        addResult(grid, "Podatek" + n, QStringLiteral("Podatek wg skali"), 7, column);
        addInput(grid, "Odliczenia" + n + n, QStringLiteral("Odliczenia od podatku"), 9, column);
        addResult(grid, "DoZaplaty" + n, QStringLiteral("Podatek do zapłaty "), 11, column);
    }
    addResult(grid, QStringLiteral("Dochod3"), QStringLiteral("Dochód"), 5, 4);
    addResult(grid, QStringLiteral("Podatek3"), QStringLiteral("Podatek wg skali"), 7, 4);
    addResult(grid, QStringLiteral("Odliczenia33"), QStringLiteral("Odliczenia od podatku"), 9, 4);
    addResult(grid, QStringLiteral("dozaplaty3"), QStringLiteral("Podatek do zapłaty "), 11, 4);

    auto* summary = new QGridLayout;
    summary->setVerticalSpacing(2);
    addResult(summary, QStringLiteral("osobno"),
              QStringLiteral("Wysokość podatku przy rozliczeniu indywidualnym (suma podatku "
                             "podatnika i małżonka)"),
              0, 0);
    for (QLabel* label : findChildren<QLabel*>())
        label->setWordWrap(label->text().size() > 40);
    addResult(summary, QStringLiteral("razem"),
              QStringLiteral("Wysokość podatku przy rozliczeniu wspólnym (suma podatku podatnika "
                             "i małżonka)"),
              2, 0);

    auto* close = new QPushButton(action2_->text(), this);
    close->setObjectName(QStringLiteral("Zakoncz"));
    connect(close, &QPushButton::clicked, action2_, &QAction::trigger);
    connect(action2_, &QAction::triggered, this, &TFormRazemOsobno::closeWindow);
    connect(recalculateAction_, &QAction::triggered, this, &TFormRazemOsobno::recalculate);

    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(close);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addLayout(summary);
    page->addStretch();
    page->addLayout(footer);
}

CalculatorEdit* TFormRazemOsobno::addInput(QGridLayout* grid, const QString& name,
                                           const QString& text, int row, int column) {
    auto* edit = new CalculatorEdit(this);
    edit->setObjectName(name);
    grid->addWidget(caption(text, this), row, column);
    grid->addWidget(edit, row + 1, column);
    connect(edit, &CalculatorEdit::valueChanged, recalculateAction_, &QAction::trigger);
    edit->lineEdit()->installEventFilter(this);
    return edit;
}

QLabel* TFormRazemOsobno::addResult(QGridLayout* grid, const QString& name, const QString& text,
                                    int row, int column) {
    auto* value = new QLabel(QStringLiteral("0,00"), this);
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    grid->addWidget(caption(text, this), row, column);
    grid->addWidget(value, row + 1, column);
    return value;
}

// Inside the main window the frame around the simulator closes with it, and the simulator can
// be opened again at once.
void TFormRazemOsobno::closeWindow() {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

// While the simulator has the focus, Alt with the underlined letter of one of its buttons
// ("&Zakończ") presses that button, before any accelerator of the main window's menus.
QAbstractButton* TFormRazemOsobno::buttonForMnemonic(const QKeyEvent* key) const {
    if (key->modifiers() != Qt::AltModifier)
        return nullptr;
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) ==
                QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key->key()))))
            return button;
    return nullptr;
}

bool TFormRazemOsobno::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        buttonForMnemonic(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// An edit would take Alt with a letter as typed text; the button's key comes first.
bool TFormRazemOsobno::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        if (QAbstractButton* button = buttonForMnemonic(static_cast<QKeyEvent*>(event))) {
            button->animateClick();
            return true;
        }
    return QWidget::eventFilter(watched, event);
}

void TFormRazemOsobno::keyPressEvent(QKeyEvent* event) {
    if (QAbstractButton* button = buttonForMnemonic(event))
        button->animateClick();
    else
        QWidget::keyPressEvent(event);
}

CalculatorEdit* TFormRazemOsobno::input(const QString& name) const {
    return findChild<CalculatorEdit*>(name);
}

QLabel* TFormRazemOsobno::result(const QString& name) const {
    return findChild<QLabel*>(name);
}

void TFormRazemOsobno::recalculate() {
    // An amount that will be refused computes nothing: the results stay those of the last
    // amounts taken.
    for (const char* name :
         {"Przychod1", "Odliczenia1", "Odliczenia11", "Przychod2", "Odliczenia2", "Odliczenia22"})
        if (!input(QString::fromLatin1(name))->refusal().isEmpty())
            return;
    JointOrSeparateInput in;
    in.revenue1 = input("Przychod1")->value();
    in.incomeDeductions1 = input("Odliczenia1")->value();
    in.taxDeductions1 = input("Odliczenia11")->value();
    in.revenue2 = input("Przychod2")->value();
    in.incomeDeductions2 = input("Odliczenia2")->value();
    in.taxDeductions2 = input("Odliczenia22")->value();
    const JointOrSeparateResult r = CompareJointAndSeparate(in);
    const std::pair<const char*, const std::string*> texts[] = {{"Dochod1", &r.dochod1},
                                                                {"Dochod2", &r.dochod2},
                                                                {"Dochod3", &r.dochod3},
                                                                {"Podatek1", &r.podatek1},
                                                                {"Podatek2", &r.podatek2},
                                                                {"Podatek3", &r.podatek3},
                                                                {"Odliczenia33", &r.odliczenia33},
                                                                {"DoZaplaty1", &r.doZaplaty1},
                                                                {"DoZaplaty2", &r.doZaplaty2},
                                                                {"dozaplaty3", &r.doZaplaty3},
                                                                {"osobno", &r.osobno},
                                                                {"razem", &r.razem}};
    for (const auto& [name, text] : texts)
        result(QString::fromLatin1(name))->setText(QString::fromStdString(*text));
}
