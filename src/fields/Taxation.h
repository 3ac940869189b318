#pragma once

#include "catalogue/FormCatalogue.h"
#include "fields/FieldHelpers.h"

#include <string_view>

// The declaration of the open set and the way of taxation chosen on a set (the open one unless
// another is given). The declaration kind is that of the open set.

// The way of taxation ticked in p6a to p6d of PIT-36 and PIT-37: individually, jointly with the
// spouse, jointly as a widowed spouse, as a single parent; None when none is ticked.
enum class TaxMethod { None = 0, Individual = 1, Joint = 2, Widowed = 3, SingleParent = 4 };

// The form index of the declaration from AllowedForms: the first of 0 to 3 that is allowed,
// 4 when PIT-38 is allowed, -1 when none of 0 to 4 is (a PIT-40 set).
int DeclarationIndex();
// The first of p6a to p6d in the section that reads exactly "[X]"; None if none.
TaxMethod TaxationChoice(std::string_view section, const SetFile& set = OpenSet());
// The way of taxation of the set. PIT-28 and PIT-38 count as Individual; PIT-36L and sets
// without a declaration as None.
TaxMethod TaxationMethod(const SetFile& set = OpenSet());
// Joint and Widowed: jointly with the spouse.
bool IsJointTaxation(TaxMethod method);
// The set is taxed jointly with the spouse.
bool JointTaxation(const SetFile& set = OpenSet());
// PIT-28 only (otherwise -1): 1 for p107a ticked, 2 for p107b, 0 for neither.
int Pit28Choice107(const SetFile& set = OpenSet());
