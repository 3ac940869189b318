#pragma once

#include "calc/MessageTable.h"
#include "pages/Taxation.h"

#include <string>

// The opening steps of the returns taxed by the scale, PIT-36 and PIT-37: store the section,
// reset the message list, register message 0 of the form's group when no taxation method is
// chosen and message 1 when no purpose is ticked (p8a, p8b), and under joint taxation give the
// spouse's empty surname and address fields (p21, p24 to p32) the taxpayer's (p9, p12 to p20);
// the spouse's first name and date of birth are never copied. Returns the taxation method.
TaxMethod OpenScaleReturn(const std::string& section, MessageGroup group);
