/*
 * Lists a form's instances by passing the request to the set's store.
 */
#include "fields/InstanceList.h"

#include "store/Store.h"

std::vector<std::string> ListInstances(std::string_view firstPage, const SetFile& set) {
    return set.store.listInstances(set.path, firstPage);
}
