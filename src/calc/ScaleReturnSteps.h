#pragma once

#include "calc/FormMessages.h"
#include "fields/Taxation.h"

class Calculation;

// The steps that the returns taxed by the scale, PIT-36 and PIT-37, share.

// Their shared messages, each in the form's own group.
struct ScaleReturnMessages {
    MessageId taxationMethodMissing;
    MessageId purposeMissing;
    MessageId healthAboveTax;
    MessageId jointHealthAboveTax;
    MessageId pitOAboveTax;
    MessageId jointPitOAboveTax;
};

// The opening: registers the missing taxation method and the missing purpose (p8a, p8b), and
// under joint taxation gives the spouse's empty surname and address fields (p21, p24 to p32)
// the taxpayer's (p9, p12 to p20); the spouse's first name and date of birth are never copied.
// Returns the taxation method.
TaxMethod OpenScaleReturn(Calculation& c, const ScaleReturnMessages& messages);

// The positions of the deductions from the tax: the taxpayer's and the spouse's.
struct TaxDeductions {
    const char* tax;
    const char* health[2];
    const char* pitO[2];
};

// The health insurance may not exceed the tax, nor the PIT/O deductions the tax less the health
// insurance; the spouse's amounts count only under joint taxation. Taxed alone, POPRAW offers
// the room left; jointly, what the taxpayer's PIT/O deduction may take beside the spouse's.
void CheckDeductionsFromTax(Calculation& c, const TaxDeductions& fields,
                            const ScaleReturnMessages& messages, bool joint);
