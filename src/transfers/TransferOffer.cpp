#include "transfers/TransferOffer.h"

#include "catalogue/FormCatalogue.h"
#include "fields/FieldHelpers.h"
#include "fields/InstanceList.h"
#include "text/NumberText.h"
#include "transfers/RuleParts.h"
#include "transfers/TransferRules.h"

#include <span>

namespace {

bool positive(long double amount) {
    return CompareComputed(amount, 0) > 0;
}

std::string sourceText(const std::string& section, const std::string& field) {
    const FormRow* form = FormOfSection(section);
    return std::string(form ? form->caption : section) + " poz." + FieldNumber(field);
}

bool ownerHasInstance(const std::string& firstPage, const std::string& owner) {
    for (const auto& instance : ListInstances(firstPage))
        if (ReadField("P1", "", instance) == owner)
            return true;
    return false;
}

// The first PIT/B of the owner with an amount, as the rule's marker chooses it.
TransferOffer pitBOffer(const RuleParts& parts, const std::string& owner) {
    for (const auto& instance : ListInstances("PITBa")) {
        const long double amount = ReadFieldNumber(parts.firstField, "0", instance);
        if (positive(amount) && ReadField("P1", "", instance) == owner)
            return {sourceText(instance, parts.firstField), amount};
    }
    return {sourceText("PITBa", parts.firstField), 0};
}

// Every PIT/ZG of the owner, summed.
TransferOffer pitZGOffer(const RuleParts& parts, const std::string& owner) {
    long double sum = 0;
    for (const auto& instance : ListInstances("PITZGa")) {
        const long double amount = ReadFieldNumber(parts.firstField, "0", instance);
        if (positive(amount) && ReadField("P1", "", instance) == owner)
            sum += amount;
    }
    return {sourceText("PITZGa", parts.firstField), sum};
}

TransferOffer plainOffer(const RuleParts& parts) {
    const long double first = ReadFieldNumber(parts.firstField, "0", parts.firstSection);
    if (parts.op.empty())
        return {sourceText(parts.firstSection, parts.firstField), first};
    const long double second = ReadFieldNumber(parts.secondField, "0", parts.secondSection);
    if (parts.op == "+")
        return {sourceText(parts.firstSection, parts.firstField) + " i poz." +
                    FieldNumber(parts.secondField),
                first + second};
    if (parts.op == "0<" && positive(second))
        return {sourceText(parts.secondSection, parts.secondField), second};
    return {sourceText(parts.firstSection, parts.firstField), first};
}

bool attachmentOnly(const RuleParts& parts) {
    for (const char* section : {"PIT28Aa", "PIT28Ba", "PITBa"})
        if (parts.firstSection == section)
            return false;
    return true;
}

} // namespace

std::string ReferenceTaxNumber(const std::string& targetField, bool zg) {
    struct Reference {
        const char* target;
        const char* section;
        const char* field;
    };
    static constexpr Reference kPitB[] = {{"P47", "PIT36a", "P1"},
                                          {"P48", "PIT36a", "P1"},
                                          {"P90", "PIT36a", "P2"},
                                          {"P91", "PIT36a", "P2"}};
    static constexpr Reference kPitZG[] = {{"P165", "PIT36a", "P1"},
                                           {"P166", "PIT36a", "P2"},
                                           {"P38", "PIT36La", "P1"},
                                           {"P31", "PIT38a", "P1"}};
    for (const Reference& r : zg ? std::span<const Reference>(kPitZG) : kPitB)
        if (targetField == r.target)
            return ReadField(r.field, "", r.section);
    return {};
}

std::optional<TransferOffer> OfferOf(const RuleParts& parts) {
    if (!parts.expression.empty() || parts.firstSection.empty() ||
        parts.firstSection == parts.targetSection())
        return std::nullopt;
    const bool pitB = parts.firstSection == "PITBa";
    const bool pitZG = parts.firstSection == "PITZGa";
    if (pitB && SectionExists("PITZa"))
        return std::nullopt; // PIT/Z and PIT/B amounts are summed by hand
    TransferOffer offer;
    if (!pitB && !pitZG) {
        // An amount typed while the set holds no such attachment came from elsewhere.
        if (!SectionExists(parts.firstSection) &&
            (parts.op.empty() || !SectionExists(parts.secondSection)))
            return std::nullopt;
        offer = plainOffer(parts);
    } else {
        const std::string owner = ReferenceTaxNumber(parts.targetField, pitZG);
        if (owner.empty() || !ownerHasInstance(parts.firstSection, owner))
            return std::nullopt;
        offer = pitB ? pitBOffer(parts, owner) : pitZGOffer(parts, owner);
    }
    offer.attachmentOnly = attachmentOnly(parts);
    return offer;
}

bool HeldAmountDiffers(long double held, const TransferOffer& offer) {
    if (!offer.attachmentOnly && !positive(offer.amount))
        return false;
    return CompareComputed(held, 0) != 0 && CompareComputed(held, offer.amount) != 0;
}

std::vector<StaleTransfer> FindStaleTransfers(const std::string& declarationSection) {
    std::vector<StaleTransfer> stale;
    for (std::string_view rule : TransferRulesOf(declarationSection)) {
        const RuleParts parts = SplitRule(rule);
        const auto offer = OfferOf(parts);
        if (!offer)
            continue;
        const long double held = ReadFieldNumber(parts.targetField, "0", declarationSection);
        if (HeldAmountDiffers(held, *offer))
            stale.push_back({parts.targetPage, parts.targetField, held, *offer});
    }
    return stale;
}
