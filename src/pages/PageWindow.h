#pragma once

#include "catalogue/PageCatalogue.h"
#include "formengine/KVBTypes.h"
#include "pages/PageDescriptions.h"
#include "session/OpenPage.h"

#include <QScrollArea>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QToolButton;
class SheetView;
class TKVBEdit;
class TKVBEditField;
class TKVBForm;

// The kinds of marker buttons on a sheet; the numbers are the markers' tags.
enum class MarkerTag {
    Warning = 90, // "!" beside a field that a validation message names
    Rule = 91,    // "i": a transfer or an information hint of the page's rules
    Help = 92,    // "?": online help on that place of the sheet
};

// One page of a form instance on screen: the drawn sheet of its description, and the page
// controller that edits its fields. The window's name is the section of the form instance, which
// stays the same while the user switches between the pages of the form; the page it shows is
// page(). Every stored edit asks for the commit cycle (commitRequested), which the return
// session runs: the field stored, the form recomputed, the identification copied, the pages of
// the sections that changed loaded again.
class PageWindow : public QScrollArea, public OpenPage {
    Q_OBJECT
public:
    PageWindow(const PageInfo& page, PageDescription description, QWidget* parent = nullptr);
    ~PageWindow() override;

    const PageInfo& page() const override { return page_; }
    std::string section() const override { return objectName().toStdString(); }
    std::string fieldText(std::string_view field) const override;
    std::string committedField() const override { return committedField_; }
    // The page's number within its form: 1 for page a.
    int pageNumber() const { return page_.letter - 'a' + 1; }
    // The width the page window was designed with: its description's Width.
    int designedWidth() const;
    TKVBForm& form() const { return *form_; }
    SheetView* sheet() const { return sheet_; }
    TKVBEdit* editor() const { return ed1_; }
    const std::string& currentField() const { return currentField_; }

    const std::vector<TKVBEditField*>& valueFields() const { return fields_; }
    // The value fields in the order Tab walks them, then any that Tab never reaches.
    std::vector<TKVBEditField*> fieldsInTabOrder() const;
    // The value field of that name, letter case ignored; null when the page has none.
    TKVBEditField* findField(std::string_view name) const;

    // Every field from the window's section, a missing key showing the field's clear value.
    void load() override;
    // How many times the page was loaded from its section: what a commit costs the windows.
    int loads() const { return loads_; }
    OpenEdit storeOpenEdit() override;
    bool reopenRefusedEdit() override;

    // A click on a field: opens the editor over it, or toggles a check box.
    void clickField(TKVBEditField* field);

    // Places the markers of the tag anew: `place` adds them. A marker of the tag that stood at
    // the same place is kept, not made again, so that a click on it still ends on it when its
    // press committed the open edit and the page was refreshed; the others go.
    void replaceMarkers(MarkerTag tag, const std::function<void()>& place);
    // A marker button beside a field, in sheet coordinates, with its tool tip. What a click on
    // it does, the caller connects.
    QToolButton* addMarker(MarkerTag tag, const QString& caption, const QColor& color,
                           const QPoint& place, const QString& toolTip);
    void removeMarkers(MarkerTag tag);
    QList<QToolButton*> markers(MarkerTag tag) const;

    bool hasField(std::string_view field) const override;
    bool isAvailable(std::string_view field) const override;
    void setAvailable(std::string_view field, bool available) override;
    void setPlain(std::string_view field, bool plain) override;

signals:
    void commitRequested(PageWindow* window);

protected:
    // The window's own close box: an edit still open is stored and committed first, and when it
    // is refused or cannot be saved the window stays.
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpEditor(const TKVBForm* description);
    void setClickable(std::string_view field, bool clickable, TCursor otherwise);
    void editorExited();
    void editCancelled();
    void tabPressed(bool backwards);
    // Tab from the field: the next text opens its editor, the next check box takes the focus.
    void moveFocus(const std::string& from, bool backwards);
    void focusCheckBox(TKVBEditField* box);
    bool storeEdit();
    void endEdit();
    bool requestCommit();
    void noteRefusal();
    void openEditor(TKVBEditField* field, FieldKind kind);
    void toggleCheckBox(TKVBEditField* field);
    void removeMarker(QToolButton* marker);
    QToolButton* takeFormerMarker(const QPoint& place);

    const PageInfo& page_;
    std::unique_ptr<TKVBForm> form_;
    // The page's value fields, and the same by name in lower case: every commit asks for
    // hundreds of them by name (availability rules, markers).
    std::vector<TKVBEditField*> fields_;
    std::unordered_map<std::string, TKVBEditField*> fieldsByName_;
    SheetView* sheet_;
    TKVBEdit* ed1_;
    std::string currentField_;
    // The field and the text of the edit stored last, until its commit is over; and whether
    // that commit failed.
    std::optional<std::pair<std::string, QString>> storedEdit_;
    bool commitFailed_ = false;
    // The field stored by the edit or click whose commit is asked for.
    std::string committedField_;
    // The editor's text while the event that refused it (or failed its commit) is handled.
    std::optional<QString> refusedJustNow_;
    int loads_ = 0;
    // The markers that replaceMarkers may keep, while it places them.
    QList<QToolButton*> formerMarkers_;
};

// The page's description as the program carries it; nothing for a page not drawn yet.
std::optional<PageDescription> LoadPageDescription(const PageInfo& page);
