#pragma once

#include "formengine/TKVBForm.h"

#include <string>

// The component description of a form (UTF-8, lines ending in LF), as ReadComponentText
// reads it: every property that differs from a new component's, with position and size
// always, and the font of every component that does not take its parent's. Components are
// written inside the object they lie in, so a form read back has them in that nesting order.
std::string WriteComponentText(const TKVBForm& form);
