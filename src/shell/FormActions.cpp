#include "shell/FormActions.h"

#include "session/ProgramState.h"
#include "shell/TFormMainToolbar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <algorithm>

FormActions::FormActions(QWidget* window)
    : QObject(window)
    , pitMMenu_(new QMenu(window))
    , pitXMenu_(new QMenu(window)) {
    for (const FormRow& row : AllForms()) {
        auto* action = new QAction(QString::fromUtf8(row.caption.data(), row.caption.size()), this);
        action->setObjectName(QString::fromLatin1(row.action.data(), row.action.size()));
        action->setToolTip(QString::fromUtf8(row.hint.data(), row.hint.size()));
        const Form form = row.form;
        if (row.role == FormRole::SpouseCopy)
            connect(action, &QAction::triggered, this, [this, form] { emit copyChosen(form); });
        else
            connect(action, &QAction::triggered, this, [this, form] { emit triggered(form); });
        actions_[FormIndex(form)] = action;
    }
    const std::pair<QMenu*, std::pair<Form, Form>> menus[] = {
        {pitMMenu_, {Form::PITM, Form::PITMSpouse}}, {pitXMenu_, {Form::PITX, Form::PITXSpouse}}};
    for (const auto& [menu, forms] : menus) {
        const Form taxpayer = forms.first;
        QAction* own = menu->addAction(action(taxpayer)->text() + QStringLiteral(" podatnik"));
        own->setObjectName(action(taxpayer)->objectName() + QStringLiteral("_P"));
        connect(own, &QAction::triggered, this, [this, taxpayer] { emit copyChosen(taxpayer); });
        menu->addAction(action(forms.second));
    }
}

QList<QAction*> FormActions::toolbarOrder() const {
    std::vector<const FormRow*> rows;
    for (const FormRow& row : AllForms())
        if (row.toolbarPlace >= 0)
            rows.push_back(&row);
    std::ranges::sort(rows, {}, &FormRow::toolbarPlace);
    QList<QAction*> ordered;
    for (const FormRow* row : rows)
        ordered.append(action(row->form));
    return ordered;
}

void FormActions::applyAllowedForms() {
    for (const FormRow& row : AllForms()) {
        if (row.role == FormRole::SpouseCopy)
            continue;
        action(row.form)->setVisible(AllowedForms[FormIndex(row.form)]);
        action(row.form)->setEnabled(AllowedForms[FormIndex(row.form)]);
    }
}

void FormActions::popUpWhoseCopy(Form form, const TFormMainToolbar& toolbar) {
    QWidget* button = toolbar.buttonFor(action(form));
    QMenu* menu = form == Form::PITM ? pitMMenu_ : pitXMenu_;
    menu->popup(button ? button->mapToGlobal(QPoint(10, 10)) : QCursor::pos());
}
