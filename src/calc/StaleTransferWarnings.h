#pragma once

#include "calc/MessageList.h"

#include <string>

// Warns of every position of the declaration that took an amount from an attachment by a
// transfer rule and now holds another amount than the attachment shows; both positions and both
// amounts are named. Reads the open set.
void AddStaleTransferWarnings(const std::string& section, ValidationMessages& messages);
