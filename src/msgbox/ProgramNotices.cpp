#include "msgbox/ProgramNotices.h"

TKVBMessage& ProgramNotices() {
    static TKVBMessage message;
    return message;
}
