#pragma once

#include <QString>

#include <functional>

class PageArea;

// A link of the messages panel: POKAŻ ("PIT37b#P87") brings the form's window up on the page of
// the field and opens the editor on it; POPRAW ("popraw#value#PIT37b#P87") also puts the allowed
// amount (0 for one below zero or no number) into the editor. `switchPage` shows the active
// window's page of a letter. True for a POPRAW link.
bool FollowPanelLink(const QString& target, PageArea& pages,
                     const std::function<void(char letter)>& switchPage);
