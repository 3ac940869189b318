#include "pages/PageValues.h"

#include "fields/FieldHelpers.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "session/ProgramState.h"
#include "store/Store.h"

void LoadPageValues(TKVBForm& page, const std::string& section) {
    Store& store = Store::instance();
    for (TKVBEditField* field : page.ComponentsOf<TKVBEditField>())
        field->Caption =
            store.readKey(DataSetPath(), section, FieldKey(field->Name()), field->ClearValue);
}
