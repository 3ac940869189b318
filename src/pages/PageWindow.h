#pragma once

#include "pages/AvailabilityRules.h"
#include "pages/PageCatalogue.h"

#include <QScrollArea>
#include <memory>
#include <vector>

class TKVBEditField;
class TKVBForm;
class SheetView;

// One page of a form instance on screen: the drawn sheet of its description in a scrolling
// window. The window's name is the section of the form instance, which stays the same while the
// user switches between the pages of the form; the page it shows is page().
class PageWindow : public QScrollArea, public FieldAvailability {
    Q_OBJECT
public:
    PageWindow(const PageInfo& page, std::unique_ptr<TKVBForm> form, QWidget* parent = nullptr);
    ~PageWindow() override;

    const PageInfo& page() const { return page_; }
    // The page's number within its form: 1 for page a.
    int pageNumber() const { return page_.letter - 'a' + 1; }
    QString sectionName() const { return objectName(); }
    TKVBForm& form() const { return *form_; }
    SheetView* sheet() const { return sheet_; }

    std::vector<TKVBEditField*> valueFields() const;
    // The value field of that name, letter case ignored; null when the page has none.
    TKVBEditField* findField(std::string_view name) const;

    // Every field from the window's section, a missing key showing the field's clear value.
    void load();
    // Every field into the window's section, in one commit.
    void save();

    // A field made plain: no tool tip, the default cursor, no clicks (or back to clickable).
    void setPlain(std::string_view field, bool plain);

    bool hasField(std::string_view field) const override;
    bool isAvailable(std::string_view field) const override;
    void setAvailable(std::string_view field, bool available) override;

signals:
    void fieldClicked(PageWindow* window, TKVBEditField* field);

private:
    const PageInfo& page_;
    std::unique_ptr<TKVBForm> form_;
    SheetView* sheet_;
};

// The page's description as the program carries it; null for a page not drawn yet.
std::unique_ptr<TKVBForm> LoadPageDescription(const PageInfo& page);
