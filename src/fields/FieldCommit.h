#pragma once

#include "catalogue/PageCatalogue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a commit stores in a field from the editor's text. Text fields take it as it stands.
// Amounts and whole numbers take their NoValue when it is empty, and otherwise the text when it
// is a number the field can hold: no minus sign (no position a person types into is ever
// negative on the sheets: losses and differences have positions of their own), an amount with
// two decimals at most, inside (-2000000000,1; 2000000000,1). Anything else is refused: the
// result is empty and `error` says why, in Polish. The text that the field shows already is
// taken as it stands: nothing was typed.
std::optional<std::string> CommittedCaption(FieldKind kind, const std::string& editorText,
                                            const std::string& noValue, const std::string& shown,
                                            std::string& error);

// Why a text is no value of an amount or whole-number field, in Polish; empty when it is one.
std::string RefusedNumber(FieldKind kind, std::string text);

// Tab navigation: the next field to open from the current one, going forward or back by
// number within the page's range, a number's check boxes in their place after it. `clickable` tells
// whether the page has a field of a name that takes clicks. Handles p1311 between p130 and p131 on
// PIT-36 page c and the PIT/ZG walk p2, p3a, p3b, p4. Empty when no field is left in that
// direction.
std::string NextTabField(const PageInfo& page, const std::string& current, bool backwards,
                         const std::function<bool(const std::string&)>& clickable);

// Every field Tab reaches on the page, in that order, whether it takes clicks now or not.
std::vector<std::string> TabOrder(const PageInfo& page);
