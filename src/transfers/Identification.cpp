#include "transfers/Identification.h"

#include "fields/FieldHelpers.h"
#include "fields/ProgramState.h"
#include "fields/Taxation.h"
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

// Every PIT/O carries the taxpayer's and the spouse's tax numbers in p1 and p2. They come from the
// edited form's own tax-number fields: its P2 is the spouse's only where the form has one (on
// PIT/M, PIT/X and others P2 is the year, which must not land in a tax-number field).
void copyTaxNumbersToPitO(int source) {
    const std::string section(MainPageTable[source]);
    const IdentificationBlocks& blocks = IdentificationTable[source];
    for (const auto& instance : Store::instance().listInstances(DataSetPath(), "PITOa")) {
        if (blocks[A].count > 0)
            WriteField("p1", ReadField("P" + std::to_string(blocks[A].first), "", section),
                       instance);
        if (blocks[C].count > 0)
            WriteField("p2", ReadField("P" + std::to_string(blocks[C].first), "", section),
                       instance);
    }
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

void CopyIdentification(int source, int destination, const std::string& destinationSection,
                        const std::string& sourceSection, bool force) {
    if (source == kTheDeclaration)
        source = DeclarationIndex();
    if (destination == kTheDeclaration)
        destination = DeclarationIndex();
    if (source < 0 || destination < 0)
        return;
    const std::string from =
        sourceSection.empty() ? std::string(MainPageTable[source]) : sourceSection;
    const std::string to =
        destinationSection.empty() ? std::string(MainPageTable[destination]) : destinationSection;
    BlockPairs pairs = kStraight;
    if (!sourceSection.empty() && !destinationSection.empty())
        pairs = ReadField("P1", "", to).empty() ? kStraight : BlockPairs();
    else if (!sourceSection.empty())
        pairs = matching(from, to, true);
    else if (!destinationSection.empty())
        pairs = matching(to, from, false);
    const bool straight = pairs == kStraight;
    for (const auto& [fromBlock, toBlock] : pairs) {
        copyBlock(IdentificationTable[source][fromBlock], from,
                  IdentificationTable[destination][toBlock], to, force);
        if (straight && fromBlock == B && spouseBlocksSkipped(source, destination))
            return;
    }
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
            copyTaxNumbersToPitO(source);
        } else {
            CopyIdentification(source, i, "", sourceSection, false);
        }
    }
}
