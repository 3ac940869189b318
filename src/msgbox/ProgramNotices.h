#pragma once

#include "msgbox/TKVBMessage.h"

// The program-wide TKVBMessage, made at first use. velmain calls it at start-up so that its
// exception handler is installed before the first window opens.
TKVBMessage& ProgramNotices();
