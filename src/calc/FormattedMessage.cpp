#include "calc/FormattedMessage.h"

#include "calc/MessageList.h"

void RegisterFormattedMessage(MessageGroup group, int index,
                              const std::vector<std::string>& values) {
    MessageList().Add(FormatMessageText(MessageText(group, index), values), "");
}
