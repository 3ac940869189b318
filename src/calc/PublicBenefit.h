#pragma once

// The public-benefit 1 %: the claim and the limit both go down to full 10 groszy.
struct PublicBenefit {
    long double claim; // the claim rounded down to full 10 groszy
    long double limit; // 1 % of the tax rounded down to full 10 groszy
    bool exceeded;
};

PublicBenefit ApplyPublicBenefitRule(long double tax, long double claimed);
