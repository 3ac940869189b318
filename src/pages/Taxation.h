#pragma once

#include <string_view>

// The declaration of the open set and the way of taxation chosen on it.

// The form index of the declaration from AllowedForms: the first of 0 to 3 that is allowed,
// 4 when PIT-38 is allowed, -1 when none of 0 to 4 is (a PIT-40 set).
int DeclarationIndex();
// 1 to 4 for the first of p6a to p6d in the section that reads exactly "[X]"; 0 if none.
int TaxationChoice(std::string_view section);
// 1 individually, 2 and 3 jointly with the spouse, 4 as a single parent, 0 not chosen.
// PIT-28 and PIT-38 count as 1; PIT-36L and sets without a declaration as 0.
int TaxationMethod();
// Methods 2 and 3: jointly with the spouse.
bool IsJointTaxation(int method);
// The open set is taxed jointly with the spouse.
bool JointTaxation();
// PIT-28 only (otherwise -1): 1 for p107a ticked, 2 for p107b, 0 for neither.
int Pit28Choice107();
