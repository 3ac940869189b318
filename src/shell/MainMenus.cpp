#include "shell/MainMenus.h"

#include "formengine/PageSetup.h"
#include "shell/HelpWindow.h"
#include "shell/ProgramVersion.h"
#include "shell/WebPages.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

void addWebPages(QMenu* info) {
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
        QObject::connect(
            info->addAction(QString::fromUtf8(caption)), &QAction::triggered, info,
            [path = QString::fromLatin1(path)] { WebPages::open(WebPages::makerPage(path)); });
    }
}

} // namespace

void BuildMainMenus(QMainWindow& window, const MainMenuActions& actions) {
    QMenuBar* bar = window.menuBar();
    bar->setAccessibleName(QStringLiteral("Główne menu programu"));
    QMenu* program = bar->addMenu(QStringLiteral("&Program"));
    QObject::connect(program->addAction(QStringLiteral("&Ustawienia drukarki")),
                     &QAction::triggered, &window, [&window] { EditPageSetup(&window); });
    QAction* help = program->addAction(QStringLiteral("&Aktywna pomoc on-line"));
    help->setObjectName(QStringLiteral("ActionPomocOnLine"));
    help->setCheckable(true);
    help->setChecked(true);
    QObject::connect(help, &QAction::triggered, &window, actions.switchHelpMarkers);
    program->addSeparator();
    QAction* quit = program->addAction(QStringLiteral("&Zakończ"));
    quit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);

    QAction* sets = bar->addAction(QStringLiteral("&Zestawy danych"));
    sets->setObjectName(QStringLiteral("ActionZestawy"));
    QObject::connect(sets, &QAction::triggered, &window, actions.switchSets);

    QMenu* update = bar->addMenu(QStringLiteral("&Aktualizacja"));
    QAction* startUpdate = update->addAction(QStringLiteral("&Aktualizacja programu"));
    startUpdate->setObjectName(QStringLiteral("ActionAktualizacja"));
    QObject::connect(startUpdate, &QAction::triggered, &window, actions.startUpdater);

    QMenu* info = bar->addMenu(QStringLiteral("&Informacje"));
    QObject::connect(info->addAction(QStringLiteral("Po&moc")), &QAction::triggered, &window,
                     [] { HelpWindow::showTopic(QStringLiteral("Instrukcja")); });
    QObject::connect(info->addAction(QStringLiteral("&Licencja")), &QAction::triggered, &window,
                     [] { HelpWindow::showTopic(QStringLiteral("Licencja")); });
    addWebPages(info);
}

QWidget* BuildHeaderStrip(QLabel*& versionDate) {
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("HeaderStrip"));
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
    QObject::connect(maker, &QLabel::linkActivated, strip,
                     [] { WebPages::open(WebPages::makerSite()); });
    QObject::connect(newspaper, &QLabel::linkActivated, strip,
                     [] { WebPages::open(WebPages::newspaperSite()); });
    versionDate = new QLabel(QStringLiteral("Program:  wersja z dnia "), strip);
    versionDate->setObjectName(QStringLiteral("VersionDate"));
    auto* version = new QLabel(ProgramVersion(), strip);
    version->setObjectName(QStringLiteral("VersionText"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 8, 0);
    row->addWidget(logo);
    row->addWidget(maker);
    row->addWidget(newspaper);
    row->addStretch();
    row->addWidget(versionDate);
    row->addWidget(version);
    return strip;
}
