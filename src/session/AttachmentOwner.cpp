#include "session/AttachmentOwner.h"

#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "session/ProgramState.h"

namespace {

std::string declaration() {
    const int index = DeclarationIndex();
    return index < 0 ? std::string() : std::string(MainPageTable[index]);
}

void giveTo(const std::string& declarationField, const std::string& declarationSection,
            const std::string& section, const std::string& taxNumber) {
    WriteField(declarationField, taxNumber, declarationSection);
    WriteField("p1", taxNumber, section);
}

} // namespace

void LinkAttachmentOwner(const std::string& section, bool pitZG, const std::string& taxNumber,
                         const std::function<int()>& askWhom) {
    const std::string s = declaration();
    if (taxNumber.empty() || s.empty())
        return;
    const int index = DeclarationIndex();
    const std::string d1 = ReadField("p1", "", s);
    if (!(index == FormIndex(Form::PIT36) || (index == FormIndex(Form::PIT37) && !pitZG))) {
        if (d1.empty())
            giveTo("p1", s, section, taxNumber);
        return;
    }
    const TaxMethod method = TaxationChoice(s);
    if (method == TaxMethod::Individual || method == TaxMethod::SingleParent) {
        if (d1.empty())
            giveTo("p1", s, section, taxNumber);
        return;
    }
    if (!IsJointTaxation(method))
        return;
    const std::string d2 = ReadField("p2", "", s);
    const int whom = d1.empty() && d2.empty() ? askWhom() : 0;
    const bool taxpayer = whom == 0 || whom == 1;
    if (taxpayer && d1.empty() && taxNumber != d2) {
        giveTo("p1", s, section, taxNumber);
        return;
    }
    if ((taxpayer && taxNumber == d1) || (whom != 0 && whom != 2))
        return;
    if (d2.empty())
        giveTo("p2", s, section, taxNumber);
}

bool AttachmentLinked(const std::string& section) {
    const std::string s = declaration();
    const std::string own = ReadField("p1", "", section);
    return !own.empty() && !s.empty() &&
           (own == ReadField("p1", "", s) || own == ReadField("p2", "", s));
}
