#include "session/InstanceList.h"

#include "session/ProgramState.h"
#include "store/Store.h"

std::vector<std::string> ListInstances(std::string_view firstPage) {
    return Store::instance().listInstances(DataSetPath(), firstPage);
}
