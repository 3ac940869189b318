#include "pages/SheetAccessible.h"

#include "catalogue/PageCatalogue.h"
#include "formengine/TKVBEditField.h"
#include "pages/PageWindow.h"
#include "pages/SheetView.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

bool isCheckBox(const TKVBEditField& field) {
    return field.kind() == FieldKind::CheckBox;
}

PageWindow* pageWindowOf(QWidget* sheet) {
    for (QWidget* w = sheet->parentWidget(); w; w = w->parentWidget())
        if (auto* page = qobject_cast<PageWindow*>(w))
            return page;
    return nullptr;
}

// One value field of the sheet. A check box is ticked, a text opened for editing, by the same
// click a person makes.
class FieldAccessible : public QAccessibleInterface,
                        public QAccessibleActionInterface,
                        public QAccessibleTextInterface {
public:
    FieldAccessible(SheetView* sheet, TKVBEditField* field)
        : sheet_(sheet)
        , field_(field) {}

    bool isValid() const override { return !sheet_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return sheet_ ? sheet_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(sheet_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!sheet_)
            return {};
        if (t == QAccessible::Name)
            return sheet_->caption(field_);
        if (t == QAccessible::Description)
            return sheet_->description(field_);
        if (t == QAccessible::Value && !isCheckBox(*field_))
            return QString::fromStdString(field_->Caption);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!sheet_)
            return {};
        const SheetRect r = field_->SheetBounds();
        return {sheet_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width, r.height)};
    }
    QAccessible::Role role() const override {
        return isCheckBox(*field_) ? QAccessible::CheckBox : QAccessible::EditableText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!sheet_)
            return s;
        s.focusable = field_->isClickable();
        s.disabled = !field_->isClickable();
        s.focused = sheet_->hasFocus() && sheet_->focusedField() == field_;
        if (isCheckBox(*field_)) {
            s.checkable = true;
            s.checked = field_->Caption == "[X]";
        } else {
            s.editable = field_->isClickable();
            s.readOnly = !field_->isClickable();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TextInterface && !isCheckBox(*field_))
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The field's text, read only: a reader reads it as the value of a text.
    QString text(int startOffset, int endOffset) const override {
        return value().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QStringList actionNames() const override {
        if (!sheet_ || !field_->isClickable())
            return {};
        return {isCheckBox(*field_) ? toggleAction() : setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (actionNames().contains(name))
            emit sheet_->fieldClicked(field_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    TKVBEditField* field() const { return field_; }

private:
    QString value() const { return sheet_ ? QString::fromStdString(field_->Caption) : QString(); }

    QPointer<SheetView> sheet_;
    TKVBEditField* field_;
};

// The sheet: its value fields in Tab order, then its widgets (the editor, the markers).
class SheetAccessible : public QAccessibleWidget {
public:
    explicit SheetAccessible(SheetView* sheet)
        : QAccessibleWidget(sheet, QAccessible::Pane) {}

    ~SheetAccessible() override {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        const PageWindow* page = pageWindowOf(sheet());
        if (t == QAccessible::Name && page)
            return QString::fromUtf8(page->page().caption.data(), page->page().caption.size());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override {
        return int(fields().size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        const auto& items = fields();
        if (index >= 0 && index < int(items.size()))
            return items[index];
        return QAccessibleWidget::child(index - int(items.size()));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& items = fields();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[i] == child)
                return i;
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : widget + int(items.size());
    }
    QAccessibleInterface* focusChild() const override {
        if (sheet()->hasFocus())
            for (FieldAccessible* item : fields())
                if (item->field() == sheet()->focusedField())
                    return item;
        return QAccessibleWidget::focusChild();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = sheet()->mapFromGlobal(QPoint(x, y));
        if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
            return widget;
        if (const TKVBEditField* field = sheet()->fieldAt(local))
            for (FieldAccessible* item : fields())
                if (item->field() == field)
                    return item;
        return nullptr;
    }

private:
    SheetView* sheet() const { return static_cast<SheetView*>(widget()); }

    const std::vector<FieldAccessible*>& fields() const {
        if (items_.empty())
            if (const PageWindow* page = pageWindowOf(sheet()))
                for (TKVBEditField* field : page->fieldsInTabOrder()) {
                    auto* item = new FieldAccessible(sheet(), field);
                    ids_.push_back(QAccessible::registerAccessibleInterface(item));
                    items_.push_back(item);
                }
        return items_;
    }

    mutable std::vector<FieldAccessible*> items_;
    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* sheetFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SheetView") && object && object->isWidgetType())
        return new SheetAccessible(static_cast<SheetView*>(object));
    return nullptr;
}

} // namespace

void InstallSheetAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(sheetFactory);
        return true;
    }();
    (void)installed;
}
