#include "shell/TFormOkno_glowne.h"

#include "calc/Calculations.h"
#include "calc/MessageList.h"
#include "calc/WarnedFields.h"
#include "calc/WholeReturnCheck.h"
#include "formengine/TKVBEdit.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TPrevForm.h"
#include "msgbox/ChoiceBox.h"
#include "msgbox/InfoBox.h"
#include "pages/AttachmentOwner.h"
#include "pages/FieldHelpers.h"
#include "pages/NumberText.h"
#include "pages/PageWindow.h"
#include "pages/ProgramState.h"
#include "pages/SheetView.h"
#include "pages/Taxation.h"
#include "printing/PrintPlan.h"
#include "printing/TFormPrePrint.h"
#include "shell/Balloon.h"
#include "shell/HelpMarkers.h"
#include "shell/HelpWindow.h"
#include "shell/MessagesPanel.h"
#include "shell/ProgramVersion.h"
#include "shell/TFormHis.h"
#include "shell/TFormHis02.h"
#include "shell/TFormMainToolbar.h"
#include "shell/TFormPrePrintKom.h"
#include "shell/WebPages.h"
#include "simulator/TFormRazemOsobno.h"
#include "store/FormInstances.h"
#include "store/SetFiles.h"
#include "store/Store.h"
#include "store/StoreBatch.h"
#include "transfers/Identification.h"
#include "transfers/PendingTransfer.h"
#include "transfers/RuleEvaluation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct FormAction {
    const char* name;
    const char* caption;
    const char* hint;
    const char* page;
};

// By MainPageTable index: 0 to 15 the forms, 16 and 17 the spouse's PIT/M and PIT/X.
const FormAction kFormActions[18] = {
    {"ActionPIT28", "PIT-28", "Formularz PIT-28", "PIT28a"},
    {"ActionPIT36", "PIT-36", "Formularz PIT-36", "PIT36a"},
    {"ActionPIT36L", "PIT-36L", "Formularz PIT-36L", "PIT36La"},
    {"ActionPIT37", "PIT-37", "Formularz PIT-37", "PIT37a"},
    {"ActionPIT38", "PIT-38", "Formularz PIT-38", "PIT38a"},
    {"ActionPIT40", "PIT-40", "Formularz PIT-40", "PIT40a"},
    {"ActionPITB", "PIT/B", "Formularz PIT/B", "PITBa"},
    {"ActionPITD", "PIT/D", "Formularz PIT/D", "PITDa"},
    {"ActionPITM", "PIT/M", "Formularz PIT/M", "PITMa"},
    {"ActionPITO", "PIT/O", "Formularz PIT/O", "PITOa"},
    {"ActionPITX", "PIT/X", "Formularz PIT/X", "PITXa"},
    {"ActionPITZ", "PIT/Z", "Formularz PIT/Z", "PITZa"},
    {"ActionPIT2K", "PIT-2K", "Formularz PIT-2K", "PIT2Ka"},
    {"ActionPIT28A", "PIT-28/A", "Formularz PIT-28/A", "PIT28Aa"},
    {"ActionPIT28B", "PIT-28/B", "Formularz PIT-28/B", "PIT28Ba"},
    {"ActionPITZG", "PIT/ZG", "Formularz PIT/ZG", "PITZGa"},
    {"ActionPITM_M", "PIT/M małżonek", "", "PITMa_M"},
    {"ActionPITX_M", "PIT/X małżonek", "", "PITXa_M"},
};

enum Index {
    kPit36 = 1,
    kPitB = 6,
    kPitD = 7,
    kPitM = 8,
    kPitO = 9,
    kPitX = 10,
    kPitZ = 11,
    kPit2K = 12,
    kPit28A = 13,
    kPit28B = 14,
    kPitZG = 15,
    kPitMSpouse = 16,
    kPitXSpouse = 17
};

// Toolbar buttons from the top; -1 stands for a gap.
constexpr int kToolbarOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 12, 15};

const QString kCaption = QStringLiteral("Informacja");
const QString kYes = QStringLiteral("&TAK");
const QString kNo = QStringLiteral("&NIE");

QString pitZQuestion() {
    return QStringLiteral(
        "\r\nZałącznik PIT/Z wypełniają podatnicy korzystający z tzw. \"kredytu "
        "podatkowego\".\r\n\r\nZe względu na charakter załącznika (występujące pomiędzy PIT/Z, a "
        "PIT/B\r\nzaawansowane powiązania) - dla zeznania, do którego dołączono PIT/Z,\r\nnie "
        "będzie dostępna funkcja podpowiadania - przenoszenia danych - na i z \r\nzałączników "
        "PIT/Z i PIT/B.\r\nDane te należy odpowiednio zsumować i uzupełnić ręcznie.\r\n\r\nCzy "
        "chcesz wypełnić załącznik PIT/Z?");
}

QString newOrLoadQuestion(const QString& form) {
    return QStringLiteral("Dla bieżącego zeznania wypełniono już załącznik %1.\r\nAby otworzyć "
                          "wypełniony załącznik %1 wybierz Wczytaj.\r\nAby wypełnić kolejny "
                          "załącznik %1 wybierz Nowy.")
        .arg(form);
}

} // namespace

TFormOkno_glowne::TFormOkno_glowne(QWidget* parent)
    : QMainWindow(parent)
    , mdi_(new QMdiArea)
    , panel_(new MessagesPanel)
    , splitter_(new QSplitter(Qt::Vertical))
    , startDialog_(new TFormHis(this)) {
    setObjectName(QStringLiteral("FormOkno_glowne"));
    setWindowTitle(QStringLiteral("Velunor 2006"));
    resize(848, 558);
    mdi_->setObjectName(QStringLiteral("MdiArea"));
    splitter_->setObjectName(QStringLiteral("JvNetscapeSplitter1"));
    splitter_->setToolTip(QStringLiteral("rozwiń listę komunikatów"));
    splitter_->addWidget(mdi_);
    splitter_->addWidget(panel_);
    splitter_->setStretchFactor(0, 1);
    splitter_->setSizes({1000, 50});

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeaderStrip());
    layout->addWidget(splitter_, 1);
    setCentralWidget(central);

    buildFormActions();
    buildMenus();
    buildFormToolbar();
    buildToolbarWindow();
    connect(panel_, &MessagesPanel::linkClicked, this, &TFormOkno_glowne::linkClicked);
    connect(startDialog_, &TFormHis::terminationRequested, this,
            &TFormOkno_glowne::terminationRequested);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window && window == toolbarSubWindow_)
            formToolbar_->hide();
        auto* page = window ? qobject_cast<PageWindow*>(window->widget()) : nullptr;
        if (lastActive_ && lastActive_ != page)
            lastActive_->editor()->hide(); // an edit still open is committed
        lastActive_ = page;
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
}

QWidget* TFormOkno_glowne::buildHeaderStrip() {
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("ScrollBox2"));
    strip->setFixedHeight(30);
    strip->setAutoFillBackground(true);
    strip->setPalette(QPalette(Qt::white));
    auto* logo = new QLabel(QStringLiteral("<b><font color=\"#102a5c\" size=\"5\">Velunor "
                                           "2006</font></b>&nbsp;&nbsp;<font color=\"#808080\">"
                                           "PIT 2006 - zeznania roczne</font>"),
                            strip);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setFixedSize(550, 30);
    auto* maker = new QLabel(QStringLiteral("<a href=\"maker\">www.velunor</a>"), strip);
    maker->setObjectName(QStringLiteral("MakerPicture"));
    auto* newspaper = new QLabel(QStringLiteral("<a href=\"newspaper\">Kwelmar</a>"), strip);
    newspaper->setObjectName(QStringLiteral("NewspaperPicture"));
    connect(maker, &QLabel::linkActivated, this, [] { WebPages::open(WebPages::makerSite()); });
    connect(newspaper, &QLabel::linkActivated, this,
            [] { WebPages::open(WebPages::newspaperSite()); });
    versionDate_ = new QLabel(QStringLiteral("Program:  wersja z dnia "), strip);
    versionDate_->setObjectName(QStringLiteral("VersionDate"));
    auto* version = new QLabel(ProgramVersion(), strip);
    version->setObjectName(QStringLiteral("VersionText"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 8, 0);
    row->addWidget(logo);
    row->addWidget(maker);
    row->addWidget(newspaper);
    row->addStretch();
    row->addWidget(versionDate_);
    row->addWidget(version);
    return strip;
}

void TFormOkno_glowne::buildFormActions() {
    for (int i = 0; i < 18; ++i) {
        const FormAction& f = kFormActions[i];
        auto* action = new QAction(QString::fromUtf8(f.caption), this);
        action->setObjectName(QString::fromLatin1(f.name));
        action->setToolTip(QString::fromUtf8(f.hint));
        connect(action, &QAction::triggered, this, [this, i] { runFormAction(i); });
        formActions_[i] = action;
    }
    pitMMenu_ = new QMenu(this);
    pitXMenu_ = new QMenu(this);
    const std::pair<QMenu*, std::pair<int, int>> menus[] = {{pitMMenu_, {kPitM, kPitMSpouse}},
                                                            {pitXMenu_, {kPitX, kPitXSpouse}}};
    for (const auto& [menu, forms] : menus) {
        const QString form = formActions_[forms.first]->text();
        auto* taxpayer = menu->addAction(form + QStringLiteral(" podatnik"));
        taxpayer->setObjectName(QString::fromLatin1(kFormActions[forms.first].name) + "_P");
        connect(taxpayer, &QAction::triggered, this, [this, i = forms.first] { runPageAction(i); });
        menu->addAction(formActions_[forms.second]);
    }
}

void TFormOkno_glowne::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setAccessibleName(QStringLiteral("Główne menu programu"));
    QMenu* program = bar->addMenu(QStringLiteral("&Program"));
    connect(program->addAction(QStringLiteral("&Ustawienia drukarki")), &QAction::triggered, this,
            [this] {
                QPrinter printer;
                QPageSetupDialog(&printer, this).exec();
            });
    QAction* help = program->addAction(QStringLiteral("&Aktywna pomoc on-line"));
    help->setObjectName(QStringLiteral("ActionPomocOnLine"));
    help->setCheckable(true);
    help->setChecked(true);
    connect(help, &QAction::triggered, this,
            [this](bool on) { SwitchHelpMarkers(on, activePage(), pageWindows()); });
    program->addSeparator();
    QAction* quit = program->addAction(QStringLiteral("&Zakończ"));
    quit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QAction* sets = bar->addAction(QStringLiteral("&Zestawy danych"));
    sets->setObjectName(QStringLiteral("ActionZestawy"));
    connect(sets, &QAction::triggered, this, &TFormOkno_glowne::switchSets);

    QMenu* update = bar->addMenu(QStringLiteral("&Aktualizacja"));
    QAction* startUpdate = update->addAction(QStringLiteral("&Aktualizacja programu"));
    startUpdate->setObjectName(QStringLiteral("ActionAktualizacja"));
    connect(startUpdate, &QAction::triggered, this, &TFormOkno_glowne::startUpdater);

    QMenu* info = bar->addMenu(QStringLiteral("&Informacje"));
    connect(info->addAction(QStringLiteral("Po&moc")), &QAction::triggered, this,
            [] { HelpWindow::showTopic(QStringLiteral("Instrukcja")); });
    connect(info->addAction(QStringLiteral("&Licencja")), &QAction::triggered, this,
            [] { HelpWindow::showTopic(QStringLiteral("Licencja")); });
    const std::pair<const char*, const char*> pages[] = {
        {"Najczęściej zadawane pytania", "/klik/405"},
        {nullptr, nullptr},
        {"&Nasza oferta", "/klik/404"},
        {"&Wersja komercyjna programu", "/klik/406"},
        {nullptr, nullptr},
        {"&Velunor 2006 w internecie", "/klik/403"}};
    for (const auto& [caption, path] : pages) {
        if (!caption) {
            info->addSeparator();
            continue;
        }
        connect(info->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [path = QString::fromLatin1(path)] { WebPages::open(WebPages::makerPage(path)); });
    }
}

void TFormOkno_glowne::buildFormToolbar() {
    formToolbar_ = addToolBar(QStringLiteral("Pasek formularzy"));
    formToolbar_->setObjectName(QStringLiteral("ActionToolBarFormularz01"));
    formToolbar_->setMovable(false);
    auto add = [this](const char* name, const QString& caption, QKeySequence shortcut, auto slot) {
        auto* action = formToolbar_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("Action2", QStringLiteral("&Drukuj..."), QKeySequence(Qt::CTRL | Qt::Key_P),
        &TFormOkno_glowne::printReturn);
    formToolbar_->addSeparator();
    for (int i = 0; i < 5; ++i) {
        const char letter = static_cast<char>('a' + i);
        auto* tab = formToolbar_->addAction(QString::number(i + 1));
        tab->setObjectName(QStringLiteral("Action_") + QChar(letter));
        tab->setCheckable(true);
        connect(tab, &QAction::triggered, this, [this, letter] { switchPage(letter); });
        tabActions_[i] = tab;
    }
    formToolbar_->addSeparator();
    QAction* check = add("ActionTestBierz", QStringLiteral("Spra&wdź bieżący formularz"),
                         QKeySequence(Qt::CTRL | Qt::Key_W), [this] {
                             if (!activePage())
                                 return;
                             setRefreshNeeded();
                             refresh();
                         });
    check->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_F5)});
    check->setToolTip(QStringLiteral("F5"));
    add("ActionUsun", QStringLiteral("&Usuń"), {}, &TFormOkno_glowne::deleteActivePage);
    add("Action3", QStringLiteral("&Zamknij"), QKeySequence(Qt::CTRL | Qt::Key_F4),
        &TFormOkno_glowne::closeActivePage);
    add("Action5", QStringLiteral("Z&amknij wszystkie"), {}, &TFormOkno_glowne::closeAllPages);
    formToolbar_->hide();
}

void TFormOkno_glowne::buildToolbarWindow() {
    toolbar_ = new TFormMainToolbar;
    QList<QAction*> buttons;
    for (int index : kToolbarOrder)
        buttons.append(formActions_[index]);
    auto* check = new QAction(QStringLiteral("Sprawdź zeznanie"), this);
    check->setObjectName(QStringLiteral("ActionTestZezn"));
    check->setToolTip(QStringLiteral("Sprawdź całe zeznanie podatkowe"));
    connect(check, &QAction::triggered, this, &TFormOkno_glowne::checkWholeReturn);
    auto* calculator = new QAction(QStringLiteral("Kalkulator"), this);
    calculator->setObjectName(QStringLiteral("ActionKalkulator"));
    calculator->setToolTip(QStringLiteral("Kalkulator podręczny"));
    connect(calculator, &QAction::triggered, this, &TFormOkno_glowne::startCalculator);
    auto* simulator = new QAction(QStringLiteral("Razem czy osobno"), this);
    simulator->setObjectName(QStringLiteral("ActionRazemOsobno"));
    simulator->setToolTip(QStringLiteral("Symulacja korzyści rozliczenia wspólnego"));
    connect(simulator, &QAction::triggered, this, &TFormOkno_glowne::openSimulator);
    buttons << nullptr << check << nullptr << calculator << simulator;
    toolbar_->setActions(buttons);
    toolbarSubWindow_ =
        mdi_->addSubWindow(toolbar_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    toolbarSubWindow_->setObjectName(QStringLiteral("FormMainToolbarWindow"));
    toolbarSubWindow_->move(0, 0);
    toolbarSubWindow_->show();
}

QAction* TFormOkno_glowne::action(const QString& name) const {
    return findChild<QAction*>(name);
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
    startDialog_->exec();
    if (QString::fromStdString(CurrentSetFile).trimmed().isEmpty())
        return; // the program is ending
    applyAllowedForms();
    clearMessages();
    setRefreshNeeded();
    refresh();
    constructing_ = false;
    versionDate_->setText(QStringLiteral("Program:  wersja z dnia ") +
                          QString::fromStdString(ReadVersionDate(ProgramFolder, "wersja.ini")));
}

void TFormOkno_glowne::switchSets() {
    if (startDialog_->exec() != QDialog::Accepted)
        return;
    for (PageWindow* page : pageWindows())
        subWindowOf(page)->close();
    applyAllowedForms();
    clearMessages();
    setRefreshNeeded();
    refresh();
}

void TFormOkno_glowne::applyAllowedForms() {
    for (int i = 0; i < 16; ++i) {
        formActions_[i]->setVisible(AllowedForms[i]);
        formActions_[i]->setEnabled(AllowedForms[i]);
    }
}

// ---- page windows ----

QMdiSubWindow* TFormOkno_glowne::subWindowOf(PageWindow* window) const {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

QList<PageWindow*> TFormOkno_glowne::pageWindows() const {
    QList<PageWindow*> pages;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* page = qobject_cast<PageWindow*>(sub->widget()))
            pages.append(page);
    return pages;
}

PageWindow* TFormOkno_glowne::pageWindowNamed(const QString& name) const {
    for (PageWindow* page : pageWindows())
        if (page->objectName() == name)
            return page;
    return nullptr;
}

PageWindow* TFormOkno_glowne::activePage() const {
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    return sub ? qobject_cast<PageWindow*>(sub->widget()) : nullptr;
}

PageWindow* TFormOkno_glowne::createPageWindow(const QString& pageName) {
    const PageInfo* page = FindPage(pageName.toStdString());
    if (!page)
        return nullptr;
    auto form = LoadPageDescription(*page);
    if (!form)
        return nullptr;
    constructing_ = true;
    auto* window = new PageWindow(*page, std::move(*form));
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setFocusPolicy(Qt::NoFocus); // a click on the sheet leaves an open edit open
    sub->setWindowTitle(QString::fromUtf8(page->caption.data(), page->caption.size()));
    connect(window, &PageWindow::commitRequested, this, &TFormOkno_glowne::commitPage);
    connect(sub, &QObject::destroyed, this, [this] {
        if (!activePage())
            formToolbar_->hide();
    });
    constructing_ = false;
    return window;
}

// Beside the toolbar window, as high as the room above the messages panel, as wide as the page
// window was designed (817 pixels; PIT-36 page d 813, PIT/O page a 816).
void TFormOkno_glowne::placeNewPageWindow(QMdiSubWindow* window) {
    const std::string_view page = qobject_cast<PageWindow*>(window->widget())->page().className;
    const int designed = page == "TPIT36d" ? 813 : page == "TPITOa" ? 816 : 817;
    const int frame = window->width() - window->widget()->width();
    window->setGeometry(toolbarSubWindow_->width(), 0, designed + frame,
                        mdi_->viewport()->height());
}

void TFormOkno_glowne::pageActivated(PageWindow* window) {
    if (constructing_)
        return;
    window->closeEditor();
    formToolbar_->show();
    showPageTabs(window);
    StoreBatch batch;
    recomputeForm(window);
    window->load();
    batch.commit();
    refresh();
}

void TFormOkno_glowne::commitPage(PageWindow* window) {
    const std::string section = window->objectName().toStdString();
    const std::string_view page = window->page().className;
    const bool owned = page == "TPITBa" || page == "TPITZGa";
    StoreBatch batch;
    bool linkedBefore = false;
    if (owned) {
        const TKVBEditField* p1 = window->findField("p1");
        LinkAttachmentOwner(section, page == "TPITZGa", p1 ? p1->Caption : std::string(), [] {
            return ChoiceBox(QStringLiteral("Dla kogo wystawiany jest formularz?"),
                             QStringLiteral("podatnik"), QStringLiteral("małżonek"));
        });
        linkedBefore = AttachmentLinked(section);
    }
    window->save();
    recomputeForm(window);
    bool copied = false;
    if (owned && AttachmentLinked(section)) {
        PropagateIdentification(linkedBefore ? window->page().copyIndex : DeclarationIndex(),
                                linkedBefore ? section : std::string());
        copied = true;
    } else if (!owned && window->page().copyIndex >= 0) {
        PropagateIdentification(window->page().copyIndex, "");
        copied = true;
    }
    batch.commit();
    if (copied)
        for (PageWindow* open : pageWindows())
            open->load();
    refresh();
    window->load();
}

void TFormOkno_glowne::showPageTabs(PageWindow* window) {
    for (int i = 0; i < 5; ++i) {
        tabActions_[i]->setVisible(i < window->page().pageCount);
        tabActions_[i]->setChecked(i == window->pageNumber() - 1);
    }
}

void TFormOkno_glowne::recomputeForm(PageWindow* window) {
    RecomputeForm(window->objectName().toStdString());
    applyAvailabilityRules();
}

void TFormOkno_glowne::applyAvailabilityRules() {
    for (PageWindow* page : pageWindows())
        ApplyAvailabilityRules(page->objectName().toStdString(), *page);
}

// ---- form actions ----

void TFormOkno_glowne::runFormAction(int index) {
    if ((index == kPitM || index == kPitX) && JointTaxation()) {
        QWidget* button = toolbar_->buttonFor(formActions_[index]);
        QMenu* menu = index == kPitM ? pitMMenu_ : pitXMenu_;
        menu->popup(button ? button->mapToGlobal(QPoint(10, 10)) : QCursor::pos());
        return;
    }
    runPageAction(index);
}

void TFormOkno_glowne::runPageAction(int index) {
    const QString page = QString::fromLatin1(kFormActions[index].page);
    if (index == kPitZ && AllowedForms[kPit36] &&
        !Store::instance().sectionExists(DataSetPath(), "PITZa") &&
        ChoiceBox(pitZQuestion(), kYes, kNo) == 2)
        return;
    const bool instances = index == kPitB || index == kPitO || index == kPitZG;
    if (!instances) {
        if (PageWindow* open = pageWindowNamed(page)) {
            mdi_->setActiveSubWindow(subWindowOf(open));
            return;
        }
    }
    static constexpr int kTakeIdentification[] = {kPitD, kPitM,  kPitMSpouse, kPitX,  kPitXSpouse,
                                                  kPitZ, kPit2K, kPit28A,     kPit28B};
    if (std::ranges::count(kTakeIdentification, index) > 0) {
        StoreBatch batch;
        CopyIdentification(-1, index, "", "", true);
        batch.commit();
    }
    openForm(page);
}

void TFormOkno_glowne::openForm(const QString& firstPage) {
    const std::string page = firstPage.toStdString();
    const auto found = Store::instance().listInstances(DataSetPath(), page);
    QStringList instances;
    for (const auto& section : found)
        instances.append(QString::fromStdString(section));
    const bool several = firstPage == "PITBa" || firstPage == "PITOa" || firstPage == "PITZGa";
    if (instances.isEmpty()) {
        if (firstPage == "PITOa") {
            StoreBatch batch;
            Store::instance().writeKey(DataSetPath(), "PITOa", "P4", "1");
            CopyIdentification(-1, kPitO, "", "", true);
            batch.commit();
        }
        openInstance(firstPage, firstPage);
        return;
    }
    int answer = 2; // "Wczytaj"
    if (several) {
        const QString form = QString::fromLatin1(kFormActions[MainPageIndexOf(page)].caption);
        answer = ChoiceBox(newOrLoadQuestion(form), QStringLiteral("Nowy"),
                           QStringLiteral("Wczytaj"), QStringLiteral("Anuluj"));
    }
    if (answer == 1) {
        std::vector<std::string> openNames;
        for (PageWindow* window : pageWindows())
            openNames.push_back(window->objectName().toStdString());
        const QString section =
            QString::fromStdString(FirstFreeInstanceName(DataSetPath(), page, openNames));
        if (firstPage == "PITOa")
            CreatePitOInstance(DataSetPath(), section.toStdString());
        openInstance(firstPage, section);
    } else if (answer == 2) {
        chooseSavedInstance(firstPage, instances);
    }
}

void TFormOkno_glowne::chooseSavedInstance(const QString& firstPage, const QStringList& instances) {
    const bool pitO = firstPage == "PITOa";
    if ((pitO || firstPage == "PITBa" || firstPage == "PITZGa") && instances.size() >= 2) {
        auto* list = new TFormHis02(this);
        list->setInstances(
            instances, pitO ? QStringList{"P4", "P5", "P6"} : QStringList{"P4", "P5", "P1"},
            pitO ? QStringLiteral("załącznik nr %s %s, %s") : QStringLiteral("%s %s, %s"),
            [this, firstPage](const QString& section) { openInstance(firstPage, section); });
        list->open();
        return;
    }
    for (const QString& section : instances) {
        if ((firstPage == "PITMa" || firstPage == "PITXa") && section != firstPage)
            continue; // the spouse's copy has its own action
        openInstance(firstPage, section);
    }
}

// Brings the instance's window to the front, creating it when none is open.
void TFormOkno_glowne::openInstance(const QString& firstPage, const QString& section) {
    if (PageWindow* open = pageWindowNamed(section)) {
        mdi_->setActiveSubWindow(subWindowOf(open));
        open->load();
        return;
    }
    PageWindow* window = createPageWindow(firstPage);
    if (!window)
        return;
    window->setObjectName(section);
    QMdiSubWindow* sub = subWindowOf(window);
    sub->show();
    placeNewPageWindow(sub);
    mdi_->setActiveSubWindow(sub);
    window->setFocus();
}

void TFormOkno_glowne::switchPage(char letter) {
    PageWindow* active = activePage();
    if (!active)
        return;
    std::string className(active->page().className);
    className.back() = letter;
    if (className == active->page().className)
        return;
    const QString name = active->objectName();
    const QRect placement = subWindowOf(active)->geometry();
    subWindowOf(active)->close();
    QCoreApplication::processEvents();
    PageWindow* next = createPageWindow(QString::fromStdString(className));
    if (!next)
        return;
    next->setObjectName(name);
    QMdiSubWindow* sub = subWindowOf(next);
    sub->setGeometry(placement);
    sub->show();
    mdi_->setActiveSubWindow(sub);
    tabActions_[letter - 'a']->setChecked(true);
}

void TFormOkno_glowne::closeActivePage() {
    PageWindow* active = activePage();
    if (!active)
        return;
    subWindowOf(active)->close();
    clearMessages();
    refresh();
}

void TFormOkno_glowne::closeAllPages() {
    for (PageWindow* page : pageWindows()) {
        subWindowOf(page)->close();
    }
    applyAllowedForms();
    clearMessages();
    refresh();
}

void TFormOkno_glowne::deleteActivePage() {
    PageWindow* active = activePage();
    if (!active)
        return;
    const std::string section = active->objectName().toStdString();
    Store& store = Store::instance();
    if (SplitAt(section, '_', '1') == "PITOa" &&
        ReadFieldNumber("P4", "0", section) != store.countInstances(DataSetPath(), "PITOa")) {
        InfoBox(QStringLiteral("Usunięcie tego załącznika spowodowałoby powstanie luki w "
                               "numeracji załączników.\r\nMożliwe jest usunięcie załącznika "
                               "PIT/O, oznaczonego najwyższym numerem (usuwanie od końca)."));
        return;
    }
    if (ChoiceBox(QStringLiteral("Czy na pewno chcesz usunąć formularz z zestawu?"), kYes, kNo) !=
        1)
        return;
    store.deleteCommand(DataSetPath(), "DELETE", section);
    subWindowOf(active)->close();
}

// ---- messages panel ----

void TFormOkno_glowne::clearMessages() {
    panel_->setMarkup(QString());
    MessageList().Reset();
}

void TFormOkno_glowne::refresh() {
    PageWindow* active = activePage();
    if (active)
        placeRuleMarkers(active);
    if (action(QStringLiteral("ActionPomocOnLine"))->isChecked())
        PlaceHelpMarkers(active);
    if (!refreshNeeded_)
        return;
    panel_->setMarkup(QString::fromStdString(MessageList().text()));
    if (active)
        placeWarningMarkers(active);
    refreshNeeded_ = false;
}

namespace {

class RulePageOf : public RulePage {
public:
    explicit RulePageOf(const PageWindow& window)
        : window_(window) {}
    std::string windowName() const override { return window_.objectName().toStdString(); }
    bool hasField(std::string_view field) const override {
        return window_.findField(field) != nullptr;
    }
    bool fieldAvailable(std::string_view field) const override {
        return window_.isAvailable(field);
    }

private:
    const PageWindow& window_;
};

QPoint markerPlace(const TKVBEditField& field, int offset) {
    const SheetRect r = field.SheetBounds();
    return {r.left + offset, r.top - 20};
}

// A clicked hint marker shrinks to 10 x 10 in its bottom-right corner.
void shrink(QToolButton* marker) {
    if (marker->width() > 10)
        marker->setGeometry(marker->geometry().right() - 9, marker->geometry().bottom() - 9, 10,
                            10);
}

Balloon* balloonOf(PageWindow* window) {
    auto* balloon = window->sheet()->findChild<Balloon*>();
    return balloon ? balloon : new Balloon(window->sheet());
}

} // namespace

void TFormOkno_glowne::placeRuleMarkers(PageWindow* window) {
    window->removeMarkers(91);
    for (const RuleMarker& rule : EvaluateTransferRules(RulePageOf(*window))) {
        const TKVBEditField* field = window->findField(rule.field);
        const QString hint = QString::fromStdString(rule.toolTip);
        QToolButton* marker =
            window->addMarker(91, QStringLiteral("i"), Qt::blue, markerPlace(*field, 30), hint);
        const bool transfer = rule.kind == RuleMarkerKind::Transfer;
        connect(marker, &QToolButton::clicked, this, [this, window, marker, hint, transfer] {
            shrink(marker);
            const RuleBalloon text = transfer ? ClickTransferMarker(hint.toStdString())
                                              : InformationBalloon(hint.toStdString());
            std::function<void()> apply;
            if (transfer)
                apply = [this] { applyPendingTransfer(); };
            balloonOf(window)->showAt(marker->geometry().bottomRight(),
                                      QString::fromStdString(text.title),
                                      QString::fromStdString(text.text), apply);
        });
    }
}

void TFormOkno_glowne::applyPendingTransfer() {
    const auto transfer = PendingTransfer();
    PageWindow* window =
        transfer ? pageWindowNamed(QString::fromStdString(transfer->section)) : nullptr;
    if (!window)
        return;
    mdi_->setActiveSubWindow(subWindowOf(window));
    TKVBEditField* field = window->findField(transfer->field);
    if (!field)
        return;
    window->clickField(field);
    if (window->currentField() != field->Name())
        return;
    window->editor()->setText(QString::fromStdString(transfer->amount));
    window->editor()->hide(); // leaving the editor stores, saves and recomputes
}

void TFormOkno_glowne::placeWarningMarkers(PageWindow* window) {
    window->removeMarkers(90);
    const auto pageHasField = [window](std::string_view name) { return window->hasField(name); };
    for (const std::string& name : WarnedFields(MessageList(), pageHasField)) {
        const TKVBEditField* field = window->findField(name);
        QToolButton* marker = window->addMarker(
            90, QStringLiteral("!"), Qt::red, markerPlace(*field, 10), QStringLiteral("Uwaga|-1"));
        connect(marker, &QToolButton::clicked, this, [this, marker] {
            const int total = splitter_->sizes().value(0) + splitter_->sizes().value(1);
            splitter_->setSizes({total - 100, 100});
            marker->hide();
        });
    }
}

void TFormOkno_glowne::linkClicked(const QString& target) {
    splitter_->setSizes({splitter_->sizes().value(0) + splitter_->sizes().value(1), 0});
    QString reference = target;
    std::optional<QString> value;
    if (target.section('#', 0, 0) == QLatin1String("popraw")) {
        setRefreshNeeded();
        QString amount = target.section('#', 1, 1);
        const auto number = ParseNumber(amount.trimmed().toStdString());
        value = number && *number >= 0 ? amount : QStringLiteral("0");
        reference = target.section('#', 2);
    }
    const QString pageName = reference.section('#', 0, 0);
    const QString fieldName = reference.section('#', 1);
    PageWindow* window = nullptr;
    for (PageWindow* open : pageWindows()) {
        const bool match = pageName.contains('_')
                               ? open->objectName() == pageName
                               : open->objectName().chopped(1) == pageName.chopped(1);
        if (match && !window)
            window = open;
    }
    if (!window)
        return;
    const QString name = window->objectName();
    mdi_->setActiveSubWindow(subWindowOf(window));
    const QChar letter = pageName.section('_', 0, 0).back();
    if (window->page().letter != letter.toLatin1())
        switchPage(letter.toLatin1());
    window = pageWindowNamed(name);
    TKVBEditField* field = window ? window->findField(fieldName.toStdString()) : nullptr;
    if (!field || field->Tag == static_cast<int>(FieldKind::CheckBox))
        return;
    window->clickField(field);
    if (value && window->currentField() == field->Name())
        window->editor()->setText(*value);
}

// ---- toolbar window ----

void TFormOkno_glowne::checkWholeReturn() {
    StoreBatch batch;
    const QString text = QString::fromStdString(CheckWholeReturn());
    batch.commit();
    for (PageWindow* page : pageWindows())
        page->load();
    TFormPrePrintKom(text, TFormPrePrintKom::Mode::Checking, this).exec();
}

void TFormOkno_glowne::printReturn() {
    const int answer = ChoiceBox(QStringLiteral("Czy chcesz sprawdzić całość zeznania "
                                                "(deklarację główną i załączniki)?"),
                                 kYes, kNo);
    StoreBatch batch;
    const QString text = QString::fromStdString(CheckWholeReturn());
    batch.commit();
    for (PageWindow* page : pageWindows())
        page->load();
    if (answer == 1 &&
        TFormPrePrintKom(text, TFormPrePrintKom::Mode::Printing, this).exec() != QDialog::Accepted)
        return;
    TFormPrePrint choice(this);
    if (choice.exec() != QDialog::Accepted)
        return;
    if (preview_)
        preview_->close(); // the copies it shows are about to go
    printList_.clear();
    for (const PrintedPage& page : PrintedPages(choice.tickedBoxes())) {
        auto copy = MakePageReport(page);
        if (copy)
            printList_.push_back(std::move(*copy));
        else
            InfoBox(QStringLiteral("Błąd: Plik jest uszkodzony %1")
                        .arg(QString::fromStdString(page.className)));
    }
    if (printList_.empty())
        return;
    std::vector<TKVBReport*> reports;
    for (const PageReport& copy : printList_)
        reports.push_back(copy.report);
    auto* preview = new TPrevForm;
    preview_ = preview;
    preview->prepare(reports);
    preview->open(0);
}

void TFormOkno_glowne::openSimulator() {
    if (!simulator_) {
        auto* form = new TFormRazemOsobno;
        simulator_ =
            mdi_->addSubWindow(form, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        simulator_->setAttribute(Qt::WA_DeleteOnClose);
        simulator_->setObjectName(QStringLiteral("FormRazemOsobnoWindow"));
        const QSize size = simulator_->sizeHint();
        simulator_->move((mdi_->width() - size.width()) / 2, (mdi_->height() - size.height()) / 2);
        simulator_->show();
    }
    mdi_->setActiveSubWindow(simulator_);
}

void TFormOkno_glowne::startCalculator() {
    for (const char* program : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    InfoBox(QStringLiteral("Nie znaleziono programu kalkulatora."));
}

void TFormOkno_glowne::startUpdater() {
    if (ChoiceBox(QStringLiteral("Przy aktualizacji programu konieczne jest jego wyłączenie.\r\n"
                                 "Czy kontynuować aktualizację?"),
                  kYes, kNo) != 1)
        return;
    QProcess::startDetached(QString::fromStdString(ProgramFolder) + "velupd", {});
    close();
}

void TFormOkno_glowne::closeEvent(QCloseEvent* event) {
    for (PageWindow* page : pageWindows()) {
        subWindowOf(page)->close();
    }
    if (simulator_)
        simulator_->close();
    QMainWindow::closeEvent(event);
}
