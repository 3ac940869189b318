#include "pages/PageWindow.h"

#include "formengine/ComponentTextReader.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "pages/ProgramState.h"
#include "pages/SheetView.h"
#include "store/Store.h"
#include "store/StoreBatch.h"

#include <QFile>
#include <algorithm>
#include <cctype>

namespace {

constexpr TCursor crNo = TCursor(-18);

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string upperCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::unique_ptr<TKVBForm> LoadPageDescription(const PageInfo& page) {
    QFile file(QStringLiteral(":/forms/") +
               QString::fromUtf8(page.className.data(), page.className.size()) +
               QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return ReadComponentText(file.readAll().toStdString());
}

PageWindow::PageWindow(const PageInfo& page, std::unique_ptr<TKVBForm> form, QWidget* parent)
    : QScrollArea(parent)
    , page_(page)
    , form_(std::move(form))
    , sheet_(new SheetView(*form_)) {
    setWidget(sheet_);
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet_, &SheetView::fieldClicked, this,
            [this](TKVBEditField* field) { emit fieldClicked(this, field); });
}

PageWindow::~PageWindow() = default;

std::vector<TKVBEditField*> PageWindow::valueFields() const {
    return form_->ComponentsOf<TKVBEditField>();
}

TKVBEditField* PageWindow::findField(std::string_view name) const {
    for (TKVBEditField* field : valueFields())
        if (sameName(field->Name(), name))
            return field;
    return nullptr;
}

void PageWindow::load() {
    Store& store = Store::instance();
    const std::string section = objectName().toStdString();
    for (TKVBEditField* field : valueFields())
        field->Caption =
            store.readKey(DataSetPath(), section, upperCase(field->Name()), field->ClearValue);
    sheet_->update();
}

void PageWindow::save() {
    Store& store = Store::instance();
    const std::string section = objectName().toStdString();
    StoreBatch batch;
    for (TKVBEditField* field : valueFields())
        store.writeKey(DataSetPath(), section, upperCase(field->Name()), field->Caption);
    batch.commit();
}

bool PageWindow::hasField(std::string_view field) const {
    return findField(field) != nullptr;
}

bool PageWindow::isAvailable(std::string_view field) const {
    const TKVBEditField* f = findField(field);
    return f && f->ShowHint;
}

void PageWindow::setAvailable(std::string_view field, bool available) {
    if (TKVBEditField* f = findField(field)) {
        f->ShowHint = available;
        f->Hint = available ? "Kliknij" : "";
        f->Cursor = available ? crHandPoint : crNo;
    }
}

void PageWindow::setPlain(std::string_view field, bool plain) {
    if (TKVBEditField* f = findField(field)) {
        f->ShowHint = !plain;
        f->Hint = plain ? "" : "Kliknij";
        f->Cursor = plain ? crDefault : crHandPoint;
    }
}
