#pragma once

#include "catalogue/FormCatalogue.h"
#include "session/ReturnSession.h"
#include "shell/WindowsReturnView.h"

#include <QMainWindow>
#include <QPointer>

class FormActions;
class FormToolbar;
class MessagesPanel;
class PageArea;
class PanelSplitter;
class PageWindow;
class ReturnPrinting;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class TFormHis;
class TFormMainToolbar;

// "Velunor 2006": the frame in which every form of the open data set is shown, with its menus,
// the form toolbar, the toolbar window, the header strip and the messages panel. The workflow
// behind it is the return session's; this window shows what the session asks for.
class TFormOkno_glowne : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormOkno_glowne(QWidget* parent = nullptr);
    ~TFormOkno_glowne() override;

    // A click on a link of the messages panel: POKAŻ opens the field, POPRAW also puts the
    // allowed amount into its editor.
    void linkClicked(const QString& target);

    PageWindow* activePageWindow() const;
    QList<PageWindow*> pageWindows() const;
    PageWindow* pageWindowNamed(const QString& name) const;
    bool constructing() const;
    QAction* action(const QString& name) const;
    TFormMainToolbar* toolbarWindow() const { return toolbar_; }
    MessagesPanel* messagesPanel() const { return panel_; }
    PanelSplitter* messagesSplitter() const { return splitter_; }
    QMdiArea* mdiArea() const { return mdi_; }
    TFormHis* startDialog() const { return startDialog_; }
    // A data set file to open at start in place of the start dialog (velmain's argument); the
    // start dialog follows when it cannot be opened.
    void setStartFile(const QString& path) { startFile_ = path; }

signals:
    void terminationRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbarWindow();
    void startUpdater();
    void startUp();
    void switchSets();
    void setOpened();
    void formChosen(Form form);
    void pageActivated(PageWindow* window);
    void switchPage(char letter);
    void checkCurrentForm();
    void checkWholeReturn();
    void closeActivePage();
    void closePageWindows();
    void closeAllPages();
    void deleteActivePage();
    void clearMessages();
    void refresh();
    void showSetInTitle();
    void openSimulator();

    QMdiArea* mdi_;
    PageArea* pages_;
    WindowsReturnView view_;
    ReturnSession session_;
    MessagesPanel* panel_;
    PanelSplitter* splitter_;
    FormToolbar* formToolbar_ = nullptr;
    TFormMainToolbar* toolbar_ = nullptr;
    FormActions* formActions_;
    ReturnPrinting* printing_;
    QMdiSubWindow* toolbarSubWindow_ = nullptr;
    QPointer<QMdiSubWindow> simulator_;
    QPointer<PageWindow> lastActive_;
    TFormHis* startDialog_;
    QLabel* versionDate_ = nullptr;
    bool starting_ = true;
    // While the start dialog chooses another set, and while the old set's windows close, no
    // page of the old set is computed, loaded or stored.
    bool leavingSet_ = false;
    bool refreshNeeded_ = false;
    bool shown_ = false;
    QString startFile_;
};
