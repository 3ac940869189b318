#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The 99 validation messages in 14 groups, one group per form. Each text is mark-up for the
// messages panel: a red bold heading, then one of the shapes below with its links.
enum class MessageShape {
    A, // choice missing:          " <color=clNavy>(" show ")<br><br>"
    B, // limit with a correction: "<br><color=clNavy>" detail " (" correct ", " show ")<br><br>"
    C, // limit, show only:        "<br><color=clNavy>" detail " (" show ")<br><br>"
    D, // text only:               "<br><color=clNavy>" detail " <br>"
    E, // heading only:            "<br><br>"
    F, // heading only, short:     " <br>"
};

enum class MessageGroup {
    Pit28,
    Pit28B,
    Pit37,
    Pit36,
    Pit36L,
    Pit38,
    Pit40,
    PitX,
    PitB,
    PitZG,
    PitD,
    PitO,
    PitM,
    Pit2K
};

// One row of the message table.
struct MessageRow {
    std::string_view heading;
    std::string_view detail;
    MessageShape shape;
    std::string_view target; // field reference of the links: PIT37b#P87
    std::string_view value;  // of the correct link: "%s" to be filled, or a fixed "100"
};

// The rows of a form's group, in the order the calculations count them.
std::span<const MessageRow> MessageRows(MessageGroup group);
// The marked-up text of a message, "%s" and "%%" left for the caller to fill.
std::string MessageText(MessageGroup group, int index);
// The format step of message texts: each "%s" takes the next value, "%%" becomes "%".
std::string FormatMessageText(std::string_view text, const std::vector<std::string>& values);
