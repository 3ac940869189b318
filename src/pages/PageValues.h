#pragma once

#include <string>

class TKVBForm;

// A page's value fields and their section of the open set: every field takes its key's value,
// its clear value where the section has none (LOAD); every field's caption goes into its key
// (SAVE).
void LoadPageValues(TKVBForm& page, const std::string& section);
void SavePageValues(const TKVBForm& page, const std::string& section);
