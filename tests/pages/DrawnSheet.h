#pragma once

#include "formengine/TKVBForm.h"
#include "formengine/TKVBLabel.h"
#include "formengine/TKVBShape.h"

#include <ostream>
#include <string>
#include <vector>

// What a drawn page shows around its value fields: the boxes that frame them and the printed
// position numbers.

// The printed texts of the page, without its value fields.
std::vector<const TKVBLabel*> PrintedTexts(const TKVBForm& page);
// The smallest shape that holds the control whole, or null.
const TKVBShape* FrameOf(const TKVBForm& page, const TKVBControl& control);
// "p33" -> "33", "p6a" -> "6".
std::string PositionNumber(const std::string& fieldName);
// The printed text in the field's frame that starts with the field's position number and a
// dot ("6. Wybór ...", "33."), or null.
const TKVBLabel* PositionLabelOf(const TKVBForm& page, const TKVBControl& field);

// For readable test messages.
void PrintTo(const SheetRect& rect, std::ostream* out);
