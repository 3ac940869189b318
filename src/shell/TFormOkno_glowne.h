#pragma once

#include "printing/PageReport.h"
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <vector>

class MessagesPanel;
class PageWindow;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QToolBar;
class TFormHis;
class TFormMainToolbar;
class TFormRazemOsobno;

// "Velunor 2006": the frame in which every form of the open data set is shown, with its menus,
// the form toolbar, the toolbar window, the header strip and the messages panel.
class TFormOkno_glowne : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormOkno_glowne(QWidget* parent = nullptr);
    ~TFormOkno_glowne() override;

    // Creates the page window of a page (or class) name through the page registry, as an MDI
    // child; null for an unknown name or a page not drawn.
    PageWindow* createPageWindow(const QString& pageName);
    // Runs the form action of a MainPageTable entry (0 to 17) as its toolbar button does.
    void runFormAction(int index);
    // Steps of a form action after the taxpayer/spouse choice: the PIT/Z question, an open
    // window brought to the front, identification copied into an attachment, then openForm.
    void runPageAction(int index);
    void openForm(const QString& firstPage);
    void switchPage(char letter);
    void closeActivePage();
    void closeAllPages();
    void deleteActivePage();
    // The form's calculation, then the availability rules on every open page.
    void recomputeForm(PageWindow* window);
    void applyAvailabilityRules();
    // The commit cycle of a stored edit: save the page, recompute the form, copy the
    // identification into the other forms, refresh the messages, load the page.
    void commitPage(PageWindow* window);
    // The refresh of the messages panel; with the refresh-needed flag set it shows the list.
    void refresh();
    void clearMessages();
    // A click on a link of the messages panel: POKAŻ opens the field, POPRAW also puts the
    // allowed amount into its editor.
    void linkClicked(const QString& target);
    void setRefreshNeeded() { refreshNeeded_ = true; }

    PageWindow* activePage() const;
    QList<PageWindow*> pageWindows() const;
    PageWindow* pageWindowNamed(const QString& name) const;
    bool constructing() const { return constructing_; }
    QAction* formAction(int index) const { return formActions_[index]; }
    QAction* action(const QString& name) const;
    TFormMainToolbar* toolbarWindow() const { return toolbar_; }
    MessagesPanel* messagesPanel() const { return panel_; }
    QMdiArea* mdiArea() const { return mdi_; }
    TFormHis* startDialog() const { return startDialog_; }

signals:
    void terminationRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildFormToolbar();
    void buildFormActions();
    void buildToolbarWindow();
    QWidget* buildHeaderStrip();
    void startUp();
    void switchSets();
    void applyAllowedForms();
    void placeNewPageWindow(QMdiSubWindow* window);
    void pageActivated(PageWindow* window);
    void showPageTabs(PageWindow* window);
    void openInstance(const QString& firstPage, const QString& section);
    void chooseSavedInstance(const QString& firstPage, const QStringList& instances);
    void placeRuleMarkers(PageWindow* window);
    void placeWarningMarkers(PageWindow* window);
    void applyPendingTransfer();
    void printReturn();
    void openSimulator();
    void startCalculator();
    void startUpdater();
    void checkWholeReturn();
    QMdiSubWindow* subWindowOf(PageWindow* window) const;

    QMdiArea* mdi_;
    MessagesPanel* panel_;
    QSplitter* splitter_;
    QToolBar* formToolbar_;
    TFormMainToolbar* toolbar_;
    QMdiSubWindow* toolbarSubWindow_ = nullptr;
    QPointer<QMdiSubWindow> simulator_;
    QPointer<PageWindow> lastActive_;
    QPointer<QWidget> preview_;
    std::vector<PageReport> printList_;
    TFormHis* startDialog_;
    QLabel* versionDate_ = nullptr;
    std::array<QAction*, 18> formActions_{};
    std::array<QAction*, 5> tabActions_{};
    QMenu* pitMMenu_ = nullptr;
    QMenu* pitXMenu_ = nullptr;
    bool constructing_ = true;
    bool refreshNeeded_ = false;
    bool shown_ = false;
};
