/*
 * Creates components from class names found in descriptions. CreateComponent finds the name's
 * position in RegisteredClasses and calls the factory at that position in a parallel table; the
 * caller owns the new object.
 */
#include "formengine/ComponentRegistry.h"

#include "formengine/TKVBBand.h"
#include "formengine/TKVBDetailLink.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBImage.h"
#include "formengine/TKVBReport.h"
#include "formengine/TKVBShape.h"
#include "formengine/TKVBSysField.h"
#include "text/TextForms.h"

#include <functional>

namespace {

template <class T> std::unique_ptr<TKVBComponent> Make() {
    return std::make_unique<T>();
}

using Factory = std::unique_ptr<TKVBComponent> (*)();

// The order must match RegisteredClasses entry by entry. An extra entry doesn't compile, but a
// missing one leaves a null pointer at the end that would be called.
constexpr std::array<Factory, RegisteredClasses.size()> kFactories = {
    Make<TKVBReport>,   Make<TKVBBand>,  Make<TKVBField>, Make<TKVBEditField>, Make<TKVBLabel>,
    Make<TKVBSysField>, Make<TKVBShape>, Make<TKVBImage>, Make<TKVBDetailLink>};

} // namespace

std::unique_ptr<TKVBComponent> CreateComponent(std::string_view className) {
    for (std::size_t i = 0; i < RegisteredClasses.size(); ++i)
        if (SameText(RegisteredClasses[i], className))
            return kFactories[i]();
    return nullptr;
}
