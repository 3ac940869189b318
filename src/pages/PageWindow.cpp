#include "pages/PageWindow.h"

#include "catalogue/CheckBoxGroups.h"
#include "fields/FieldCommit.h"
#include "fields/FieldHelpers.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBEdit.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "msgbox/ApplicationErrors.h"
#include "msgbox/ProgramNotices.h"
#include "pages/PageValues.h"
#include "pages/SheetAccessible.h"
#include "pages/SheetView.h"
#include "text/TextForms.h"

#include <QCloseEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <utility>

namespace {

constexpr TCursor crNo = TCursor(-18);
// The width of a page window whose description gives none.
constexpr int kUsualWidth = 817;

// Check-box toggling works on this view of a page's fields.
class EditFieldView : public PageField {
public:
    explicit EditFieldView(TKVBEditField& field)
        : field_(field) {}
    std::string name() const override { return field_.Name(); }
    std::string caption() const override { return field_.Caption; }
    void setCaption(const std::string& caption) override { field_.Caption = caption; }
    std::string clearValue() const override { return field_.ClearValue; }

private:
    TKVBEditField& field_;
};

class PageFieldsView : public PageFieldSet {
public:
    explicit PageFieldsView(const PageWindow& window)
        : window_(window) {}
    PageField* findField(std::string_view name) override {
        for (TKVBEditField* field : window_.valueFields())
            if (field->Name() == name) // group members compare exactly
                return &views_.emplace_back(*field);
        return nullptr;
    }

private:
    const PageWindow& window_;
    std::list<EditFieldView> views_;
};

} // namespace

std::optional<PageDescription> LoadPageDescription(const PageInfo& page) {
    const std::string_view text = PageDescriptionText(page.className);
    if (text.empty())
        return std::nullopt;
    return ReadPageDescription(text);
}

PageWindow::PageWindow(const PageInfo& page, PageDescription description, QWidget* parent)
    : QScrollArea(parent)
    , page_(page)
    , form_(std::move(description.page))
    , fields_(form_->ComponentsOf<TKVBEditField>())
    , sheet_(new SheetView(*form_))
    , ed1_(new TKVBEdit(sheet_)) {
    setWidget(sheet_);
    setBackgroundRole(QPalette::Base);
    // Clicks on the sheet leave the focus with the editor, so a click on another field sees
    // the edit still open.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    InstallSheetAccessibility();
    setUpEditor(description.editor.get());
    setFocusProxy(sheet_);
    connect(sheet_, &SheetView::fieldClicked, this, &PageWindow::clickField);
    connect(sheet_, &SheetView::tabPressed, this, [this](bool backwards) {
        const TKVBEditField* box = sheet_->focusedField();
        moveFocus(box ? box->Name() : std::string(), backwards);
    });
    connect(sheet_, &SheetView::spacePressed, this, [this] {
        if (TKVBEditField* box = sheet_->focusedField())
            clickField(box);
    });
    for (TKVBEditField* field : fields_)
        fieldsByName_.try_emplace(LowerAscii(field->Name()), field);
}

PageWindow::~PageWindow() {
    // The editor and the sheet go before the form they show, and a window going away stores
    // nothing more.
    ed1_->disconnect(this);
    currentField_.clear();
    delete takeWidget();
}

void PageWindow::setUpEditor(const TKVBForm* description) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    int height = 19;
    if (description) {
        font.setFamily(QString::fromStdString(description->Font.Name));
        font.setPixelSize(std::abs(description->Font.Height));
        if (const PropertyValue* h = description->WindowProperty("Height");
            h && h->kind == PropertyValue::Kind::Integer)
            height = static_cast<int>(h->integer);
    }
    ed1_->setObjectName(QStringLiteral("Ed1"));
    ed1_->setFont(font);
    ed1_->setFrame(false);
    ed1_->setUpperCase(true);
    ed1_->setColorOnFocus(QColor(192, 192, 192));
    ed1_->setColorOnNotFocus(QColor(192, 192, 192));
    ed1_->setEditPrecision(0);
    ed1_->resize(121, height);
    ed1_->hide();
    connect(ed1_, &TKVBEdit::exited, this, &PageWindow::editorExited);
    connect(ed1_, &QLineEdit::returnPressed, this, &PageWindow::editorExited);
    connect(ed1_, &TKVBEdit::cancelled, this, &PageWindow::editCancelled);
    connect(ed1_, &TKVBEdit::keyDownTab, this, &PageWindow::tabPressed);
}

TKVBEditField* PageWindow::findField(std::string_view name) const {
    const auto it = fieldsByName_.find(LowerAscii(name));
    return it == fieldsByName_.end() ? nullptr : it->second;
}

int PageWindow::designedWidth() const {
    const PropertyValue* width = form_->WindowProperty("Width");
    return width && width->kind == PropertyValue::Kind::Integer ? static_cast<int>(width->integer)
                                                                : kUsualWidth;
}

void PageWindow::load() {
    LoadPageValues(*form_, objectName().toStdString());
    ++loads_;
    sheet_->update();
}

// ---- the page controller ----

std::string PageWindow::fieldText(std::string_view name) const {
    const TKVBEditField* field = findField(name);
    return field ? field->Caption : std::string();
}

// Every way of leaving an edit (Enter, Tab, a click on another field, an action that reads the
// set, the window losing the focus) stores the value the same way and commits it.
void PageWindow::clickField(TKVBEditField* field) {
    if (!field->isClickable())
        return;
    if (field->Name() == currentField_ && ed1_->isVisible())
        return; // a click on the field being edited keeps what is typed
    // A click first takes the focus from the editor, which leaves it; when that was refused the
    // user has been told once, and the edit stays open.
    if (!currentField_.empty() && refusedJustNow_ == ed1_->text())
        return;
    if (!currentField_.empty()) {
        if (!storeEdit())
            return;
        endEdit();
        if (!requestCommit())
            return; // the edit is open again with what was typed
    }
    currentField_ = field->Name();
    const FieldKind kind = field->kind();
    if (kind == FieldKind::CheckBox) {
        toggleCheckBox(field);
        focusCheckBox(field);
    } else {
        openEditor(field, kind);
    }
}

// A check box reached by Tab or ticked shows the focus mark; Space ticks it.
void PageWindow::focusCheckBox(TKVBEditField* box) {
    ed1_->hide();
    sheet_->setFocus(Qt::TabFocusReason);
    sheet_->setFocusedField(box);
}

std::vector<TKVBEditField*> PageWindow::fieldsInTabOrder() const {
    std::vector<TKVBEditField*> ordered;
    for (const std::string& name : TabOrder(page_))
        if (TKVBEditField* field = findField(name))
            ordered.push_back(field);
    for (TKVBEditField* field : fields_)
        if (std::ranges::find(ordered, field) == ordered.end())
            ordered.push_back(field);
    return ordered;
}

void PageWindow::openEditor(TKVBEditField* field, FieldKind kind) {
    sheet_->setFocusedField(nullptr);
    ed1_->setAccessibleName(sheet_->caption(field));
    const TKVBBand& band = field->Parent();
    ed1_->setGeometry(band.Left + field->Left, band.Top + field->Top, field->Width, ed1_->height());
    ed1_->setText(QString::fromStdString(field->Caption));
    ed1_->setEditType(kind == FieldKind::Amount        ? TEditTypes::kvbFloat
                      : kind == FieldKind::WholeNumber ? TEditTypes::kvbInteger
                                                       : TEditTypes::kvbString);
    ed1_->setEditPrecision(kind == FieldKind::Amount ? 2 : 0);
    ed1_->show();
    ed1_->raise();
    ed1_->setFocus();
    ed1_->selectAll(); // typing replaces the value, also when the editor moves on by Tab
    ensureWidgetVisible(ed1_);
}

// The editor's text into the field by its kind: an empty amount or number takes the field's
// NoValue; a text that is no value of the field (no number, a minus sign, more than two
// decimals, out of range) is refused with the reason, and the editor stays open with it.
bool PageWindow::storeEdit() {
    TKVBEditField* field = findField(currentField_);
    if (!field || field->kind() == FieldKind::CheckBox)
        return true;
    std::string error;
    const auto caption = CommittedCaption(field->kind(), ed1_->normalisedText().toStdString(),
                                          field->NoValue, field->Caption, error);
    if (!caption) {
        noteRefusal();
        ed1_->show();
        ed1_->setFocus();
        ProgramNotices().handleException(ConvertError(error));
        return false;
    }
    storedEdit_.emplace(field->Name(), ed1_->text());
    field->Caption = *caption;
    committedField_ = field->Name();
    return true;
}

// The edit is over: hiding the editor no longer stores anything.
void PageWindow::endEdit() {
    currentField_.clear();
    ed1_->hide();
}

// Asks for the commit cycle of what the page stored; false when the set could not be written
// and the edit is open again.
bool PageWindow::requestCommit() {
    commitFailed_ = false;
    emit commitRequested(this);
    storedEdit_.reset();
    committedField_.clear();
    return !commitFailed_;
}

void PageWindow::noteRefusal() {
    if (!refusedJustNow_)
        QTimer::singleShot(0, this, [this] { refusedJustNow_.reset(); });
    refusedJustNow_ = ed1_->text();
}

bool PageWindow::reopenRefusedEdit() {
    commitFailed_ = true;
    const auto edit = std::exchange(storedEdit_, std::nullopt);
    TKVBEditField* field = edit ? findField(edit->first) : nullptr;
    if (!field)
        return false;
    currentField_ = field->Name();
    openEditor(field, field->kind());
    ed1_->setText(edit->second);
    noteRefusal();
    return true;
}

// Escape: the field keeps the value it had, and nothing is stored.
void PageWindow::editCancelled() {
    if (!currentField_.empty())
        endEdit();
}

OpenPage::OpenEdit PageWindow::storeOpenEdit() {
    if (currentField_.empty())
        return OpenEdit::None;
    if (!storeEdit())
        return OpenEdit::Refused;
    endEdit();
    return OpenEdit::Stored;
}

void PageWindow::closeEvent(QCloseEvent* event) {
    const OpenEdit edit = storeOpenEdit();
    if (edit == OpenEdit::Refused || (edit == OpenEdit::Stored && !requestCommit()))
        event->ignore();
    else
        QScrollArea::closeEvent(event);
}

void PageWindow::toggleCheckBox(TKVBEditField* field) {
    EditFieldView view(*field);
    ToggleCheckBox(view);
    PageFieldsView page(*this);
    for (const CheckBoxGroup& group : page_.groups)
        ClearGroupMates(page, group.prefix, group.letters, view);
    storedEdit_.reset();
    committedField_ = field->Name();
    requestCommit();
    currentField_.clear();
}

// Enter, and the editor losing the focus.
void PageWindow::editorExited() {
    if (currentField_.empty())
        return;
    if (!storeEdit())
        return;
    endEdit();
    requestCommit();
}

// Tab stores and commits the edit like Enter, then moves the editor on without hiding it, so
// that the keys typed at once land in the next field.
void PageWindow::tabPressed(bool backwards) {
    const std::string from = currentField_;
    if (from.empty() || !storeEdit())
        return;
    currentField_.clear();
    if (!requestCommit())
        return;
    moveFocus(from, backwards);
}

void PageWindow::moveFocus(const std::string& from, bool backwards) {
    const std::string next = NextTabField(page_, from, backwards, [this](const std::string& name) {
        const TKVBEditField* field = findField(name);
        return field && field->isClickable();
    });
    TKVBEditField* field = next.empty() ? nullptr : findField(next);
    if (!field)
        ed1_->hide();
    else if (field->kind() == FieldKind::CheckBox)
        focusCheckBox(field);
    else
        clickField(field);
}

// ---- markers ----

void PageWindow::replaceMarkers(MarkerTag tag, const std::function<void()>& place) {
    formerMarkers_ = markers(tag);
    place();
    for (QToolButton* marker : std::exchange(formerMarkers_, {}))
        removeMarker(marker);
}

QToolButton* PageWindow::addMarker(MarkerTag tag, const QString& caption, const QColor& color,
                                   const QPoint& place, const QString& toolTip) {
    QToolButton* marker = takeFormerMarker(place);
    if (marker)
        QObject::disconnect(marker, &QToolButton::clicked, nullptr, nullptr);
    else
        marker = new QToolButton(sheet_);
    marker->setProperty("markerTag", static_cast<int>(tag));
    marker->setProperty("markerPlace", place);
    marker->setText(caption);
    marker->setAutoRaise(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(true);
    marker->setFont(font);
    marker->setStyleSheet(QStringLiteral("QToolButton { color: %1; }").arg(color.name()));
    marker->setGeometry(place.x(), place.y(), 20, 20);
    marker->setCursor(Qt::PointingHandCursor);
    marker->setToolTip(toolTip);
    marker->setAccessibleName(marker->toolTip());
    marker->setToolTipDuration(30000);
    marker->setFocusPolicy(Qt::NoFocus);
    marker->show();
    marker->raise();
    return marker;
}

QList<QToolButton*> PageWindow::markers(MarkerTag tag) const {
    QList<QToolButton*> found;
    for (QToolButton* marker : sheet_->findChildren<QToolButton*>())
        if (marker->property("markerTag").toInt() == static_cast<int>(tag))
            found.append(marker);
    return found;
}

void PageWindow::removeMarkers(MarkerTag tag) {
    for (QToolButton* marker : markers(tag))
        removeMarker(marker);
}

void PageWindow::removeMarker(QToolButton* marker) {
    marker->setProperty("markerTag", -1);
    marker->hide();
    marker->deleteLater();
}

QToolButton* PageWindow::takeFormerMarker(const QPoint& place) {
    for (QToolButton* marker : formerMarkers_)
        if (marker->property("markerPlace").toPoint() == place) {
            formerMarkers_.removeOne(marker);
            return marker;
        }
    return nullptr;
}

// ---- availability ----

bool PageWindow::hasField(std::string_view field) const {
    return findField(field) != nullptr;
}

bool PageWindow::isAvailable(std::string_view field) const {
    const TKVBEditField* f = findField(field);
    return f && f->isClickable();
}

// Clickability switches the tool tip, the hint and the hand cursor together; a field that takes
// no clicks shows `otherwise` as its cursor.
void PageWindow::setClickable(std::string_view field, bool clickable, TCursor otherwise) {
    if (TKVBEditField* f = findField(field)) {
        f->setClickable(clickable);
        f->Hint = clickable ? "Kliknij" : "";
        f->Cursor = clickable ? crHandPoint : otherwise;
    }
}

void PageWindow::setAvailable(std::string_view field, bool available) {
    setClickable(field, available, crNo);
}

void PageWindow::setPlain(std::string_view field, bool plain) {
    setClickable(field, !plain, crDefault);
}
