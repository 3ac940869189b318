#pragma once

#include <string>
#include <string_view>

// The update script refuses with "BLOK" or "ERROR"; an answer holding "html" is an error page.
bool IsRefusedAnswer(std::string_view answer);

// From "KVB", one separator character, the server, "|", the path, "|": the server and the
// path joined. Empty when the answer holds no "KVB".
std::string DownloadBase(std::string_view answer);
