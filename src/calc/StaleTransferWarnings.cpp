#include "calc/StaleTransferWarnings.h"

#include "catalogue/FormCatalogue.h"
#include "text/NumberText.h"
#include "transfers/RuleParts.h"
#include "transfers/TransferOffer.h"

void AddStaleTransferWarnings(const std::string& section, ValidationMessages& messages) {
    const FormRow* form = FormOfSection(section);
    if (!form)
        return;
    for (const StaleTransfer& stale : FindStaleTransfers(section)) {
        const std::string number = FieldNumber(stale.targetField);
        messages.AddWarning(
            {stale.targetPage + "#" + stale.targetField,
             std::string(form->caption) + ", Poz." + number + ". Kwota z załącznika",
             "Kwota w poz." + number + " (" + FormatAmount(stale.held) + ") różni się od kwoty z " +
                 stale.offer.source + " (" + FormatAmount(stale.offer.amount) +
                 "). Należy przenieść aktualną kwotę (znacznik „i” przy poz." + number +
                 ") albo poprawić załącznik."});
    }
}
