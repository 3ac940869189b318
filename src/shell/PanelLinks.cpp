#include "shell/PanelLinks.h"

#include "formengine/TKVBEdit.h"
#include "formengine/TKVBEditField.h"
#include "pages/PageWindow.h"
#include "shell/PageArea.h"
#include "text/NumberText.h"

#include <optional>

namespace {

// A page name without "_" matches the form's window whatever page it shows; an instance name
// matches its own window only.
PageWindow* windowOfLink(const QString& pageName, const PageArea& pages) {
    for (PageWindow* open : pages.pageWindows()) {
        const bool match = pageName.contains('_')
                               ? open->objectName() == pageName
                               : open->objectName().chopped(1) == pageName.chopped(1);
        if (match)
            return open;
    }
    return nullptr;
}

} // namespace

bool FollowPanelLink(const QString& target, PageArea& pages,
                     const std::function<void(char letter)>& switchPage) {
    QString reference = target;
    std::optional<QString> value;
    const bool correct = target.section('#', 0, 0) == QLatin1String("popraw");
    if (correct) {
        QString amount = target.section('#', 1, 1);
        const auto number = ParseNumber(amount.trimmed().toStdString());
        // The allowed amount to the grosz below it: an amount takes two decimals at most.
        value = number && *number >= 0
                    ? QString::fromStdString(FormatGeneral(TruncateToDecimals(*number, 2)))
                    : QStringLiteral("0");
        reference = target.section('#', 2);
    }
    const QString pageName = reference.section('#', 0, 0);
    const QString fieldName = reference.section('#', 1);
    PageWindow* window = windowOfLink(pageName, pages);
    if (!window)
        return correct;
    const QString name = window->objectName();
    pages.activate(window);
    const QChar letter = pageName.section('_', 0, 0).back();
    if (window->page().letter != letter.toLatin1())
        switchPage(letter.toLatin1());
    window = pages.pageWindowNamed(name);
    TKVBEditField* field = window ? window->findField(fieldName.toStdString()) : nullptr;
    if (!field || field->kind() == FieldKind::CheckBox)
        return correct;
    window->clickField(field);
    if (value && window->currentField() == field->Name())
        window->editor()->setText(*value);
    return correct;
}
