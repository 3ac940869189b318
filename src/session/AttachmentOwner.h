#pragma once

#include <functional>
#include <string>

// PIT/B and PIT/ZG belong to the taxpayer or the spouse by their own p1. Before a commit of
// their first page, a tax number typed into p1 is also given to the declaration when the
// declaration still lacks it (asking "for whom" when the declaration names neither spouse).
// `askWhom` shows the question and gives 1 for the taxpayer, 2 for the spouse (-1 closed).
void LinkAttachmentOwner(const std::string& section, bool pitZG, const std::string& taxNumber,
                         const std::function<int()>& askWhom);

// Whether the attachment's p1, as the set holds it, names the taxpayer or the spouse of the
// declaration.
bool AttachmentLinked(const std::string& section);
