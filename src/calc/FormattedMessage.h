#pragma once

#include "calc/MessageTable.h"

#include <string>
#include <vector>

// Registers a message whose text holds "%%" or several "%s": the text goes through the format
// step with the values first, so "%%" shows as "%" and every "%s" takes its value.
void RegisterFormattedMessage(MessageGroup group, int index,
                              const std::vector<std::string>& values);
