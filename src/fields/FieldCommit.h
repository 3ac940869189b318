#pragma once

#include "fields/PageCatalogue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a commit stores in a field from the editor's text: text fields take it as it stands;
// amounts and whole numbers take it when it reads as a number inside
// (-2000000000,1; 2000000000,1), their NoValue when it is empty or outside. A text that is not
// a number is refused: the result is empty and `error` holds the conversion error's text.
std::optional<std::string> CommittedCaption(FieldKind kind, const std::string& editorText,
                                            const std::string& noValue, std::string& error);

// Tab navigation: the next field to open from the current one, going forward or back by
// number within the page's range, a number's check boxes in their place after it. `clickable` tells
// whether the page has a field of a name that takes clicks. Handles p1311 between p130 and p131 on
// PIT-36 page c and the PIT/ZG walk p2, p3a, p3b, p4. Empty when no field is left in that
// direction.
std::string NextTabField(const PageInfo& page, const std::string& current, bool backwards,
                         const std::function<bool(const std::string&)>& clickable);

// Every field Tab reaches on the page, in that order, whether it takes clicks now or not.
std::vector<std::string> TabOrder(const PageInfo& page);
