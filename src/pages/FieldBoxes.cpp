#include "pages/FieldBoxes.h"

#include "catalogue/PageCatalogue.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBShape.h"

namespace {

bool inside(const SheetRect& inner, const SheetRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

} // namespace

FieldBoxes::FieldBoxes(const TKVBForm& form) {
    const auto fields = form.ComponentsOf<TKVBEditField>();
    for (const TKVBShape* shape : form.ComponentsOf<TKVBShape>()) {
        const SheetRect box = shape->SheetBounds();
        TKVBEditField* only = nullptr;
        int held = 0;
        for (TKVBEditField* field : fields)
            if (inside(field->SheetBounds(), box)) {
                only = field;
                ++held;
            }
        if (held == 1 && only->kind() != FieldKind::CheckBox)
            boxes_.push_back({box.left, box.top, box.left + box.width, box.top + box.height, only});
    }
}

TKVBEditField* FieldBoxes::fieldAt(int x, int y) const {
    for (const Box& box : boxes_)
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
            return box.field;
    return nullptr;
}
