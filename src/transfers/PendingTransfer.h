#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a marker's balloon shows.
struct RuleBalloon {
    std::string title;
    std::string text;
};

// A click on an information marker: title and text from its tool tip.
RuleBalloon InformationBalloon(std::string_view toolTip);

// A click on a transfer marker: the balloon "Przenieś (kliknij)" naming the source positions and
// the amount, and the transfer that a click on the balloon applies.
RuleBalloon ClickTransferMarker(std::string_view toolTip);

// The transfer waiting for its balloon's click: "<section>#<field>#<amount>#".
const std::string& PendingTransferText();

struct Transfer {
    std::string section;
    std::string field;
    std::string amount;
};
std::optional<Transfer> PendingTransfer();
