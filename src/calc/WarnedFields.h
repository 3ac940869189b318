#pragma once

#include "calc/MessageList.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The fields of the page now shown that take a warning marker: the field that each message's
// POKAŻ link shows, where the page holds it (`pageHasField`, letter case ignored), in the order
// of the messages. A choice is marked at its first box (P6 at P6a, P8 at P8a); P28 on a page
// without it at P28a.
std::vector<std::string> WarnedFields(const ValidationMessages& list,
                                      const std::function<bool(std::string_view)>& pageHasField);
