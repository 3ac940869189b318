#pragma once

#include "catalogue/FormCatalogue.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QWidget;
class TFormMainToolbar;

// The form actions of the toolbar window, one per form of the catalogue, and the small menus of
// PIT/M and PIT/X that offer the taxpayer's and the spouse's copy under joint taxation.
class FormActions : public QObject {
    Q_OBJECT
public:
    explicit FormActions(QWidget* window);

    QAction* action(Form form) const { return actions_[FormIndex(form)]; }
    // The form buttons from the top of the toolbar window.
    QList<QAction*> toolbarOrder() const;
    // Shows and enables the actions of the forms the open set allows.
    void applyAllowedForms();
    // Pops up the taxpayer/spouse menu of PIT/M or PIT/X under the toolbar window's button.
    void popUpWhoseCopy(Form form, const TFormMainToolbar& toolbar);

signals:
    // The action of a form was chosen (for PIT/M and PIT/X before asking whose copy).
    void triggered(Form form);
    // The copy of PIT/M or PIT/X is known: the taxpayer's (PITM, PITX) or the spouse's.
    void copyChosen(Form form);

private:
    std::array<QAction*, kFormCount> actions_{};
    QMenu* pitMMenu_;
    QMenu* pitXMenu_;
};
