#include "calc/unitPrzelicz_PIT28A.h"

#include "calc/MessageList.h"
#include "pages/FieldHelpers.h"

void RecalculatePIT28A(const std::string& section) {
    SetCurrentSection(section);
    MessageList().Reset();
}
