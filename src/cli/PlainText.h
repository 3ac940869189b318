#pragma once

#include <string>
#include <string_view>

// The mark-up of the messages panel as readable plain text: links dropped, colours and bold
// removed, "<br>" and CR LF as line feeds, no blanks at line ends.
std::string PlainText(std::string_view markup);
