#include "shell/TFormOkno_glowne.h"

#include "calc/MessageList.h"
#include "formengine/TKVBEdit.h"
#include "msgbox/ChoiceBox.h"
#include "pages/PageWindow.h"
#include "pages/SheetView.h"
#include "session/ProgramState.h"
#include "session/SetCatalogue.h"
#include "shell/FormActions.h"
#include "shell/FormToolbar.h"
#include "shell/HelpMarkers.h"
#include "shell/MainMenus.h"
#include "shell/MessagesPanel.h"
#include "shell/PageArea.h"
#include "shell/PageMarkers.h"
#include "shell/PanelLinks.h"
#include "shell/PanelSplitter.h"
#include "shell/ProgramIcon.h"
#include "shell/ProgramLaunch.h"
#include "shell/ReturnPrinting.h"
#include "shell/SetArgument.h"
#include "shell/Succeeded.h"
#include "shell/TFormHis.h"
#include "shell/TFormMainToolbar.h"
#include "shell/TFormPrePrintKom.h"
#include "shell/WorkspaceFit.h"
#include "simulator/TFormRazemOsobno.h"
#include "store/SetFiles.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TFormOkno_glowne::TFormOkno_glowne(QWidget* parent)
    : QMainWindow(parent)
    , mdi_(new QMdiArea)
    , pages_(new PageArea(mdi_, this))
    , view_(this, *pages_, [this] { refresh(); })
    , session_(view_)
    , panel_(new MessagesPanel)
    , splitter_(new PanelSplitter(mdi_, panel_))
    , formActions_(new FormActions(this))
    , printing_(new ReturnPrinting(this, session_))
    , startDialog_(new TFormHis(this)) {
    setObjectName(QStringLiteral("FormOkno_glowne"));
    setWindowTitle(QStringLiteral("Velunor 2006"));
    // Every window of the program, the page windows inside this one too, shows its icon.
    QApplication::setWindowIcon(ProgramIcon());
    resize(848, 558);
    mdi_->setObjectName(QStringLiteral("MdiArea"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildHeaderStrip(versionDate_));
    layout->addWidget(splitter_, 1);
    setCentralWidget(central);

    BuildMainMenus(*this,
                   {[this] { switchSets(); }, [this] { startUpdater(); },
                    [this](bool on) { SwitchHelpMarkers(on, activePageWindow(), pageWindows()); }});
    formToolbar_ = new FormToolbar({[this] { printing_->print(); },
                                    [this](char letter) { switchPage(letter); },
                                    [this] { checkCurrentForm(); }, [this] { deleteActivePage(); },
                                    [this] { closeActivePage(); }, [this] { closeAllPages(); }},
                                   this);
    addToolBar(formToolbar_);
    buildToolbarWindow();
    connect(formActions_, &FormActions::triggered, this, &TFormOkno_glowne::formChosen);
    connect(formActions_, &FormActions::copyChosen, this, [this](Form form) {
        if (Succeeded(session_.commitOpenEdit()))
            Succeeded(session_.runFormAction(form));
    });
    connect(pages_, &PageArea::commitRequested, this,
            [this](PageWindow* page) { Succeeded(session_.commit(*page)); });
    connect(pages_, &PageArea::allClosed, this, [this] { formToolbar_->showFor(nullptr); });
    connect(panel_, &MessagesPanel::linkClicked, this, &TFormOkno_glowne::linkClicked);
    connect(startDialog_, &TFormHis::terminationRequested, this,
            &TFormOkno_glowne::terminationRequested);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        auto* page = window ? qobject_cast<PageWindow*>(window->widget()) : nullptr;
        if (lastActive_ && lastActive_ != page)
            lastActive_->editor()->hide(); // an edit still open is committed
        lastActive_ = page;
        if (window == toolbarSubWindow_)
            formToolbar_->showFor(nullptr);
        if (page)
            pageActivated(page);
    });
}

TFormOkno_glowne::~TFormOkno_glowne() {
    // The windows inside go after this body; they must not call back into a main window that is
    // going away.
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        sub->disconnect(this);
        if (QWidget* inner = sub->widget())
            inner->disconnect(this);
    }
    mdi_->disconnect(this);
    pages_->disconnect(this);
}

void TFormOkno_glowne::buildToolbarWindow() {
    toolbar_ = new TFormMainToolbar;
    QList<QAction*> buttons = formActions_->toolbarOrder();
    auto addButton = [this, &buttons](const char* name, const char* caption, const char* hint,
                                      auto slot) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(QString::fromUtf8(hint));
        connect(action, &QAction::triggered, this, slot);
        buttons << action;
    };
    buttons << nullptr;
    addButton("ActionTestZezn", "Sprawdź zeznanie", "Sprawdź całe zeznanie podatkowe",
              &TFormOkno_glowne::checkWholeReturn);
    buttons << nullptr;
    addButton("ActionKalkulator", "Kalkulator", "Kalkulator podręczny", &StartCalculator);
    addButton("ActionRazemOsobno", "Razem czy osobno", "Symulacja korzyści rozliczenia wspólnego",
              &TFormOkno_glowne::openSimulator);
    toolbar_->setActions(buttons);
    toolbarSubWindow_ =
        mdi_->addSubWindow(toolbar_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    toolbarSubWindow_->setObjectName(QStringLiteral("FormMainToolbarWindow"));
    DropSystemMenuShortcuts(toolbarSubWindow_);
    toolbarSubWindow_->move(0, 0);
    toolbarSubWindow_->show();
    pages_->setLeftEdge(toolbarSubWindow_->width());
    new WorkspaceFit(mdi_, toolbarSubWindow_);
}

QAction* TFormOkno_glowne::action(const QString& name) const {
    return findChild<QAction*>(name);
}

bool TFormOkno_glowne::constructing() const {
    return starting_ || pages_->constructing();
}

void TFormOkno_glowne::startUpdater() {
    if (!MayUpdateHere())
        return;
    if (ChoiceBox(QStringLiteral("Przy aktualizacji programu konieczne jest jego wyłączenie.\r\n"
                                 "Czy kontynuować aktualizację?"),
                  QStringLiteral("&TAK"), QStringLiteral("&NIE")) == 1 &&
        Succeeded(session_.commitOpenEdit()) && StartUpdater())
        close();
}

// ---- start-up and data sets ----

void TFormOkno_glowne::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        QTimer::singleShot(0, this, &TFormOkno_glowne::startUp);
    }
}

void TFormOkno_glowne::startUp() {
    if (startFile_.isEmpty() || !OpenSetArgument(startFile_))
        startDialog_->exec();
    if (fromStd(CurrentSetFile).trimmed().isEmpty())
        return; // the program is ending
    setOpened();
    starting_ = false;
    versionDate_->setText(QStringLiteral("Program:  wersja z dnia ") +
                          fromStd(ReadVersionDate(ProgramFolder, "wersja.ini")));
}

// Another set becomes current only after the edit open in this one is stored here; while the
// start dialog chooses and the old windows close, nothing of the old set is read or written.
void TFormOkno_glowne::switchSets() {
    if (!Succeeded(session_.commitOpenEdit()))
        return;
    leavingSet_ = true;
    const bool chosen = startDialog_->exec() == QDialog::Accepted;
    if (chosen)
        closePageWindows();
    leavingSet_ = false;
    if (chosen)
        setOpened();
}

void TFormOkno_glowne::setOpened() {
    showSetInTitle();
    formActions_->applyAllowedForms();
    clearMessages();
    refreshNeeded_ = true;
    refresh();
}

// ---- page windows ----

QList<PageWindow*> TFormOkno_glowne::pageWindows() const {
    return pages_->pageWindows();
}

PageWindow* TFormOkno_glowne::pageWindowNamed(const QString& name) const {
    return pages_->pageWindowNamed(name);
}

PageWindow* TFormOkno_glowne::activePageWindow() const {
    return pages_->activePage();
}

void TFormOkno_glowne::pageActivated(PageWindow* window) {
    if (constructing() || leavingSet_)
        return;
    formToolbar_->showFor(window);
    Succeeded(session_.activate(*window));
    if (!window->editor()->isVisible())
        window->setFocus(); // Tab goes on from here, on the keyboard alone
}

void TFormOkno_glowne::switchPage(char letter) {
    PageWindow* active = activePageWindow();
    if (active && Succeeded(session_.commitOpenEdit()) && pages_->replacePage(active, letter))
        formToolbar_->checkTab(letter);
}

// The page window that was active before the closed one takes its place, so that Ctrl+F4
// closes the pages one after another.
void TFormOkno_glowne::closeActivePage() {
    PageWindow* active = activePageWindow();
    if (!active || !Succeeded(session_.commitOpenEdit()))
        return;
    PageWindow* next = nullptr;
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (auto* page = qobject_cast<PageWindow*>(sub->widget()); page && page != active)
            next = page;
    pages_->close(active);
    clearMessages();
    if (next)
        pages_->activate(next);
    refresh();
}

// Every page window closes without its activation, commit or load reaching the set.
void TFormOkno_glowne::closePageWindows() {
    const bool leaving = leavingSet_;
    leavingSet_ = true;
    for (PageWindow* page : pageWindows())
        pages_->close(page);
    leavingSet_ = leaving;
}

void TFormOkno_glowne::closeAllPages() {
    if (!Succeeded(session_.commitOpenEdit()))
        return;
    closePageWindows();
    setOpened();
    refreshNeeded_ = false;
}

void TFormOkno_glowne::deleteActivePage() {
    PageWindow* active = activePageWindow();
    if (active && Succeeded(session_.commitOpenEdit()) &&
        Succeeded(session_.deleteInstance(*active)))
        pages_->close(active);
}

void TFormOkno_glowne::formChosen(Form form) {
    if (!Succeeded(session_.commitOpenEdit()))
        return;
    if (session_.asksWhoseCopy(form))
        formActions_->popUpWhoseCopy(form, *toolbar_);
    else
        Succeeded(session_.runFormAction(form));
}

// ---- messages panel ----

void TFormOkno_glowne::clearMessages() {
    panel_->setMarkup(QString());
    session_.clearMessages();
}

// "Velunor 2006 - PIT-37 KOWALSKI JAN (zestaw nr 2)": the set open now.
void TFormOkno_glowne::showSetInTitle() {
    const QString file = fromStd(CurrentSetFile);
    if (file.trimmed().isEmpty()) {
        setWindowTitle(QStringLiteral("Velunor 2006"));
        return;
    }
    const QString title = fromStd(ReturnTitle(DataSetPath()));
    setWindowTitle(QStringLiteral("Velunor 2006 - %1 (zestaw nr %2)")
                       .arg(title.isEmpty() ? QStringLiteral("bez nazwy") : title,
                            file.section(QLatin1Char('.'), 0, 0)));
}

void TFormOkno_glowne::refresh() {
    showSetInTitle();
    PageWindow* active = activePageWindow();
    if (active)
        PlaceRuleMarkers(*active, [this](const Transfer& transfer) {
            Succeeded(session_.applyTransfer(transfer));
        });
    if (action(QStringLiteral("ActionPomocOnLine"))->isChecked())
        PlaceHelpMarkers(active);
    if (!refreshNeeded_)
        return;
    panel_->setMarkup(fromStd(session_.messages().text()));
    if (active)
        PlaceWarningMarkers(*active, session_.messages(),
                            [this] { splitter_->setPanelHeight(100); });
    refreshNeeded_ = false;
}

void TFormOkno_glowne::checkCurrentForm() {
    if (!activePageWindow() || !Succeeded(session_.commitOpenEdit()))
        return;
    refreshNeeded_ = true;
    refresh();
}

void TFormOkno_glowne::linkClicked(const QString& target) {
    splitter_->setPanelHeight(0);
    if (FollowPanelLink(target, *pages_, [this](char letter) { switchPage(letter); }))
        refreshNeeded_ = true;
}

// ---- checking, printing, the simulator ----

void TFormOkno_glowne::checkWholeReturn() {
    std::string text;
    if (Succeeded(session_.checkWholeReturn(text)))
        TFormPrePrintKom(fromStd(text), TFormPrePrintKom::Mode::Checking, this).exec();
}

void TFormOkno_glowne::openSimulator() {
    // A simulator closed a moment ago may still wait for its deletion.
    if (!simulator_ || !mdi_->subWindowList().contains(simulator_)) {
        auto* form = new TFormRazemOsobno;
        simulator_ =
            mdi_->addSubWindow(form, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        simulator_->setAttribute(Qt::WA_DeleteOnClose);
        simulator_->setObjectName(QStringLiteral("FormRazemOsobnoWindow"));
        DropSystemMenuShortcuts(simulator_);
        const QSize size = simulator_->sizeHint();
        simulator_->move((mdi_->width() - size.width()) / 2, (mdi_->height() - size.height()) / 2);
        simulator_->show();
    }
    mdi_->setActiveSubWindow(simulator_);
}

void TFormOkno_glowne::closeEvent(QCloseEvent* event) {
    if (!Succeeded(session_.commitOpenEdit())) {
        event->ignore();
        return;
    }
    closePageWindows();
    if (simulator_)
        simulator_->close();
    QMainWindow::closeEvent(event);
}
