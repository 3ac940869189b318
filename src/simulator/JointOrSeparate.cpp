#include "simulator/JointOrSeparate.h"

#include "fields/FieldHelpers.h"
#include "fields/TaxScale.h"
#include "text/NumberText.h"

namespace {

long double notNegative(long double value) {
    return CompareComputed(value, 0) < 0 ? 0 : value;
}

// Later steps work on the rounded texts of earlier ones, as the labels show them.
long double number(const std::string& text) {
    return TextToNumber(text, 0);
}

std::string roundedTwice(long double value) {
    return FormatRounded("%.2f", value);
}

} // namespace

JointOrSeparateResult CompareJointAndSeparate(const JointOrSeparateInput& in) {
    JointOrSeparateResult r;
    const long double income1 = notNegative(in.revenue1 - in.incomeDeductions1);
    const long double income2 = notNegative(in.revenue2 - in.incomeDeductions2);
    r.dochod1 = FormatWholeZlotyOnce(income1);
    r.dochod2 = FormatWholeZlotyOnce(income2);
    r.dochod3 = FormatWholeZlotyOnce(income1 + income2);
    r.podatek1 = roundedTwice(TaxByScale(number(r.dochod1)));
    r.podatek2 = roundedTwice(TaxByScale(number(r.dochod2)));
    r.podatek3 = roundedTwice(2 * TaxByScale(number(r.dochod3) / 2));
    r.odliczenia33 = roundedTwice(in.taxDeductions1 + in.taxDeductions2);
    r.doZaplaty1 = FormatWholeZlotyOnce(notNegative(number(r.podatek1) - in.taxDeductions1));
    r.doZaplaty2 = FormatWholeZlotyOnce(notNegative(number(r.podatek2) - in.taxDeductions2));
    r.osobno = roundedTwice(number(r.doZaplaty1) + number(r.doZaplaty2));
    r.doZaplaty3 = FormatWholeZlotyOnce(notNegative(number(r.podatek3) - number(r.odliczenia33)));
    r.razem = r.doZaplaty3;
    return r;
}
