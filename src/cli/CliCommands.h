#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// velcli: the core of velmain for scripts, batch work and tests.
// Exit codes: 0 success, 1 failure (message on stderr), 2 usage error (usage on stderr).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
