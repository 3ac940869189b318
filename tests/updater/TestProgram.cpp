#include "TestProgram.h"

#include "TempFolder.h"

std::string RunnableProgram(std::string_view tag) {
    static const std::string echo = ReadBytes("/bin/echo");
    return echo + std::string(tag);
}
