#include "session/DataSets.h"

#include "session/ProgramState.h"
#include "session/SetCatalogue.h"
#include "store/SetFiles.h"
#include "store/StoreError.h"

namespace {

std::string setPath(int number) {
    return SaveFolder() + SetFileName(number);
}

} // namespace

std::string SavedSetLabel(int number) {
    std::string name;
    try {
        name = SetLabel(setPath(number));
    } catch (const StoreError&) {
        name = "nie można odczytać pliku " + SetFileName(number);
    }
    return "nr " + std::to_string(number) + ": " + name;
}

SavedSets ListSavedSets() {
    SavedSets saved;
    for (int number : SavedSetNumbers(SaveFolder(), &saved.skipped))
        saved.sets.push_back({number, SavedSetLabel(number)});
    return saved;
}

bool IsOpenSet(int number) {
    return SetFileName(number) == CurrentSetFile;
}

Outcome CreateDataSet(Declaration kind, int taxationChoice) {
    return OutcomeOf([&] { CreateNewSet(kind, taxationChoice); });
}

Outcome OpenDataSet(int number) {
    const std::string refused = OpenSavedSet(SetFileName(number));
    return refused.empty() ? Outcome() : Outcome::failed(refused);
}

Outcome DeleteDataSet(int number) {
    std::string refused;
    if (!DeleteSetFile(setPath(number), refused))
        return Outcome::failed(refused);
    // Only the set that is deleted is forgotten; deleting another keeps the open one.
    if (IsOpenSet(number))
        CurrentSetFile.clear();
    return {};
}
