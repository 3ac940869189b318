#pragma once

#include "formengine/TKVBForm.h"

#include <memory>
#include <string_view>

// The registry of page descriptions: every page drawn in src/pages/forms, embedded in the
// programs, found by its page or class name.

// The description of a page, by page name (PIT37b, PITMa_M) or class name (TPIT37b), exactly as
// the page catalogue finds pages; empty for an unknown name and for a page not drawn yet.
std::string_view PageDescriptionText(std::string_view name);

// A page as its description lays it out. The in-place editor Ed1 is a window of its own rather
// than a drawn component, so it is read apart: a form named after it, of class TKVBEdit, whose
// window properties are the editor's (its font parsed into Font); null on a page without one.
struct PageDescription {
    std::unique_ptr<TKVBForm> page;
    std::unique_ptr<TKVBForm> editor;
};

// Throws ComponentTextError naming the line of the whole description.
PageDescription ReadPageDescription(std::string_view text);
