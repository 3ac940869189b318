#include "msgbox/ProgramMessage.h"

TKVBMessage& ProgramMessage() {
    static TKVBMessage message;
    return message;
}
