#include "transfers/Identification.h"

#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "session/ProgramState.h"
#include "store/Store.h"

#include <utility>
#include <vector>

namespace {

constexpr IdentificationBlock kNone = {-1, -1};
enum Block { A, B, C, D };

using BlockPairs = std::vector<std::pair<Block, Block>>;
const BlockPairs kStraight = {{A, A}, {B, B}, {C, C}, {D, D}};
const BlockPairs kSourceIsSpouses = {{A, C}, {B, D}};
const BlockPairs kDestinationIsSpouses = {{C, A}, {D, B}};

// The spouse's blocks of PIT/D and PIT/O are copied only for joint taxation (PIT/D and PIT-2K
// share them always).
bool spouseBlocksSkipped(int source, int destination) {
    const auto either = [source, destination](Form form) {
        return source == FormIndex(form) || destination == FormIndex(form);
    };
    const bool pitDAnd2K = either(Form::PITD) && either(Form::PIT2K);
    return (either(Form::PITD) || either(Form::PITO)) && !JointTaxation() && !pitDAnd2K;
}

BlockPairs matching(const std::string& given, const std::string& other, bool givenIsSource) {
    const std::string taxNumber = ReadField("P1", "", given);
    if (taxNumber == ReadField("P1", "", other))
        return kStraight;
    if (taxNumber == ReadField("P2", "", other))
        return givenIsSource ? kSourceIsSpouses : kDestinationIsSpouses;
    return {};
}

void copyBlock(const IdentificationBlock& from, const std::string& source,
               const IdentificationBlock& to, const std::string& destination, bool force) {
    if (from.count < 0 || to.count < 0)
        return;
    CopyNumberedFields(force, source, from.first, from.count, to.first, destination, to.count);
}

} // namespace

const std::array<IdentificationBlocks, kFormCount> IdentificationTable = {{
    {{{1, 1}, {6, 13}, kNone, kNone}},     // PIT28a
    {{{1, 1}, {9, 12}, {2, 1}, {21, 12}}}, // PIT36a
    {{{1, 1}, {7, 12}, kNone, kNone}},     // PIT36La
    {{{1, 1}, {9, 12}, {2, 1}, {21, 12}}}, // PIT37a
    {{{1, 1}, {7, 12}, kNone, kNone}},     // PIT38a
    {{kNone, kNone, kNone, kNone}},        // PIT40a
    {{kNone, {4, 3}, kNone, kNone}},       // PITBa
    {{{1, 1}, {4, 12}, {2, 1}, {16, 12}}}, // PITDa
    {{{1, 1}, {3, 3}, kNone, kNone}},      // PITMa
    {{{1, 1}, {5, 3}, {2, 1}, {8, 3}}},    // PITOa
    {{{1, 1}, {3, 3}, kNone, kNone}},      // PITXa
    {{{1, 1}, {3, 3}, kNone, kNone}},      // PITZa
    {{{1, 1}, {3, 12}, {2, 1}, {15, 12}}}, // PIT2Ka
    {{{1, 1}, {3, 3}, kNone, kNone}},      // PIT28Aa
    {{{1, 1}, {3, 3}, kNone, kNone}},      // PIT28Ba
    {{kNone, {4, 3}, kNone, kNone}},       // PITZGa
    {{kNone, kNone, {1, 1}, {3, 3}}},      // PITMa_M
    {{kNone, kNone, {1, 1}, {3, 3}}},      // PITXa_M
}};

namespace {

// Copies between two resolved sections; `sourceGiven` and `destinationGiven` tell whether the
// caller named the section (a PIT/B or PIT/ZG instance, matched by its own tax number).
void copyBetween(int source, int destination, const std::string& from, const std::string& to,
                 bool sourceGiven, bool destinationGiven, bool force) {
    BlockPairs pairs = kStraight;
    if (sourceGiven && destinationGiven)
        pairs = ReadField("P1", "", to).empty() ? kStraight : BlockPairs();
    else if (sourceGiven)
        pairs = matching(from, to, true);
    else if (destinationGiven)
        pairs = matching(to, from, false);
    const bool straight = pairs == kStraight;
    for (const auto& [fromBlock, toBlock] : pairs) {
        copyBlock(IdentificationTable[source][fromBlock], from,
                  IdentificationTable[destination][toBlock], to, force);
        if (straight && fromBlock == B && spouseBlocksSkipped(source, destination))
            return;
    }
}

int resolved(int index) {
    return index == kTheDeclaration ? DeclarationIndex() : index;
}

std::string sectionOf(int index, const std::string& section) {
    return section.empty() ? std::string(MainPageTable[index]) : section;
}

} // namespace

void CopyIdentification(int source, int destination, const std::string& destinationSection,
                        const std::string& sourceSection, bool force) {
    source = resolved(source);
    destination = resolved(destination);
    if (source < 0 || destination < 0)
        return;
    copyBetween(source, destination, sectionOf(source, sourceSection),
                sectionOf(destination, destinationSection), !sourceSection.empty(),
                !destinationSection.empty(), force);
}

void CopyIdentificationIntoInstance(int source, int destination, const std::string& instance,
                                    const std::string& sourceSection, bool force) {
    source = resolved(source);
    destination = resolved(destination);
    if (source < 0 || destination < 0)
        return;
    copyBetween(source, destination, sectionOf(source, sourceSection), instance,
                !sourceSection.empty(), false, force);
}

void PropagateIdentification(int source, const std::string& sourceSection) {
    Store& store = Store::instance();
    for (const FormRow& row : AllForms()) {
        const int i = FormIndex(row.form);
        if (!AllowedForms[i] || (i == source && !row.severalCopies))
            continue;
        if (row.form == Form::PITB || row.form == Form::PITZG) {
            for (const auto& instance : store.listInstances(DataSetPath(), row.firstPage))
                if (instance != sourceSection)
                    CopyIdentification(source, i, instance, sourceSection, false);
        } else if (row.form == Form::PITO) {
            // Every PIT/O carries the whole part A; the one edited keeps what it holds.
            const std::string edited = i == source ? sectionOf(source, sourceSection) : "";
            for (const auto& instance : store.listInstances(DataSetPath(), row.firstPage))
                if (instance != edited)
                    CopyIdentificationIntoInstance(source, i, instance, sourceSection, false);
        } else {
            CopyIdentification(source, i, "", sourceSection, false);
        }
    }
}
