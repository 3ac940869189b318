#include "calc/BalanceStep.h"

#include "pages/FieldHelpers.h"

void WriteBalance(std::string_view due, std::string_view over, long double balance,
                  AmountWriter write) {
    if (!IsNegative(balance)) {
        write(due, balance);
        WriteField(over, "0,00");
    } else {
        WriteField(due, "0,00");
        write(over, -balance);
    }
}
