#pragma once

#include <QString>

#include <functional>

class PageWindow;

// The transfer and information markers "i" (tag 91) of the rule table on a page: a click
// shrinks the marker and shows its balloon, whose button for a transfer calls `applyTransfer`.
void PlaceRuleMarkers(PageWindow& window, const std::function<void()>& applyTransfer);

// The warning markers "!" (tag 90) beside the fields that the show links of the messages
// panel's mark-up name; a click hides the marker and calls `clicked`.
void PlaceWarningMarkers(PageWindow& window, const QString& panelMarkup,
                         const std::function<void()>& clicked);
