#include "calc/PublicBenefit.h"

#include "calc/CalcSteps.h"
#include "text/NumberText.h"

#include <algorithm>

PublicBenefit ApplyPublicBenefitRule(long double tax, long double claimed) {
    const long double claim = TruncateToDecimals(claimed, 1);
    // A negative tax (deductions above it) allows no 1 %, rather than a negative one.
    const long double limit = std::max(0.0L, TruncateToDecimals(tax * 0.01L, 1));
    return {claim, limit, Exceeds(claim, limit)};
}
