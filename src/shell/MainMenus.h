#pragma once

#include <functional>

class QLabel;
class QMainWindow;
class QWidget;

struct MainMenuActions {
    std::function<void()> switchSets;
    std::function<void()> startUpdater;
    std::function<void(bool on)> switchHelpMarkers;
};

// The main menu of velmain: "&Program", "&Zestawy danych", "&Aktualizacja", "&Informacje".
void BuildMainMenus(QMainWindow& window, const MainMenuActions& actions);

// The white strip under the menu: the logo, the maker's and the newspaper's pictures, and the
// version labels; `versionDate` receives the label of the installed version's date.
QWidget* BuildHeaderStrip(QLabel*& versionDate);
