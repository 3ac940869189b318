#pragma once

#include <string>

class TKVBForm;

// A page's value fields from their section of the open set: every field takes its key's value,
// its clear value where the section has none.
void LoadPageValues(TKVBForm& page, const std::string& section);
