#include "session/CommitRules.h"

#include "catalogue/FormCatalogue.h"
#include "fields/FieldHelpers.h"
#include "text/TextForms.h"

#include <initializer_list>

namespace {

// Storing a value above 0 in `stored` writes "0,00" into `other`.
struct ExclusivePair {
    Form form;
    const char* stored;
    const char* other;
};

// Storing `trigger` writes the empty text into each of `emptied`.
struct EmptyingRule {
    Form form;
    const char* trigger;
    std::initializer_list<const char*> emptied;
};

const ExclusivePair kExclusivePairs[] = {
    {Form::PIT38, "p35", "p36"},
    {Form::PIT38, "p36", "p35"},
};

const EmptyingRule kEmptyingRules[] = {
    {Form::PIT28, "p107b", {"p108", "p109", "p110"}},
};

} // namespace

void ApplyCommitRules(std::string_view section, std::string_view field) {
    const FormRow* row = FormOfSection(section);
    if (!row || field.empty())
        return;
    for (const ExclusivePair& rule : kExclusivePairs)
        if (rule.form == row->form && SameText(field, rule.stored) &&
            TextToNumber(ReadField(rule.stored, "", section), 0) > 0)
            WriteField(rule.other, "0,00", section);
    for (const EmptyingRule& rule : kEmptyingRules)
        if (rule.form == row->form && SameText(field, rule.trigger))
            for (const char* emptied : rule.emptied)
                WriteField(emptied, "", section);
}
