#pragma once

#include "fields/FieldHelpers.h"

#include <string>
#include <string_view>
#include <vector>

// Part "Liczba załączników" of the declarations: how many of each attachment the set holds, for
// the taxpayer and the spouse as the sheet divides them. An attachment counts as it prints: an
// instance the set holds of a form the set may hold, the spouse's PIT/M and PIT/X only under
// joint taxation. Counts of forms the program does not keep (the spouse's own PIT-2K, NIP-3)
// stay as typed.

// The count positions of the declaration's section (PIT36a ...); none for other sections.
std::vector<std::string> AttachmentCountFields(std::string_view section);

// Writes every count of the declaration whose section this is into it.
void WriteAttachmentCounts(const SetFile& set, std::string_view section);
