#pragma once

#include "formengine/PropertyValue.h"
#include "formengine/TKVBForm.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// What a copy of a form changes: the class of a component's copy, and the properties (of the
// window or of a component) it leaves out.
struct FormCopyRules {
    // The class of the copy of a component of that class.
    std::function<std::string(std::string_view className)> classOf;
    std::function<bool(const std::string& property, const PropertyValue& value)> leftOut;
};

// A copy of the form made component by component, as writing its description and reading it
// back would make it: each component's properties that a description holds (those that differ
// from a new component's, or that are always stored), in their order, references to other
// components once every component is there, then each component's Loaded(). Throws
// ComponentError when a copy's class lacks a property the copy must take.
std::unique_ptr<TKVBForm> CopyForm(const TKVBForm& form, const FormCopyRules& rules);
