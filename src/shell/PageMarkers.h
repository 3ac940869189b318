#pragma once

#include <functional>

class PageWindow;
class ValidationMessages;
struct Transfer;

// The transfer and information markers "i" of the rule table on a page, each keeping its rule:
// a click shrinks the marker and shows its balloon, whose button for a transfer calls
// `applyTransfer` with the marker's transfer.
void PlaceRuleMarkers(PageWindow& window,
                      const std::function<void(const Transfer&)>& applyTransfer);

// The warning markers "!" beside the fields of the page that the messages of the list
// show; a click hides the marker and calls `clicked`.
void PlaceWarningMarkers(PageWindow& window, const ValidationMessages& list,
                         const std::function<void()>& clicked);
