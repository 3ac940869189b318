#pragma once

#include <string>
#include <string_view>

// Rules that tie the fields of a form together when the user stores one of them, beyond what
// the form's calculation computes: the return session applies them on every commit, and velcli
// on every value it stores, before the form is computed again.
//
// PIT-38: a gain from abroad (p35) and a loss (p36) exclude each other; a value above 0 stored
// in one makes the other "0,00".
// PIT-28: a click on p107b empties the housing reliefs that depend on it (p108 to p110).

// Applies the rules of the form of `section` that the storing of `field` sets off; nothing for
// an empty field name, a section of no form, or a field no rule names.
void ApplyCommitRules(std::string_view section, std::string_view field);
