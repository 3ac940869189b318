#include "calc/MessageList.h"

#include "pages/NumberText.h"

namespace {

constexpr int kMaxCount = 65535;

std::string errorHeader(int count) {
    return std::string(ValidationMessages::kErrorHeaderStart) + " " + std::to_string(count) +
           "<br><color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). "
           "Program nie sprawdza wszystkich danych (np. poprawność daty).<br>";
}

} // namespace

ValidationMessages::ValidationMessages() {
    Reset();
}

void ValidationMessages::Reset() {
    count_ = 0;
    lines_.assign(1, std::string(kResetHeader));
}

void ValidationMessages::Add(std::string_view message, std::string_view value) {
    if (count_ < kMaxCount)
        ++count_;
    lines_[0] = errorHeader(count_);
    std::string line(message);
    if (const auto at = line.find("%s"); at != std::string::npos)
        line.replace(at, 2, value);
    lines_.push_back(std::move(line));
}

std::string ValidationMessages::text() const {
    std::string joined;
    for (const auto& line : lines_) {
        if (!joined.empty())
            joined += "\r\n";
        joined += line;
    }
    return joined;
}

ValidationMessages& MessageList() {
    static ValidationMessages list;
    return list;
}

void RegisterMessage(MessageGroup group, int index) {
    MessageList().Add(MessageText(group, index), "");
}

void RegisterLimitMessage(MessageGroup group, int index, long double allowed) {
    MessageList().Add(MessageText(group, index), FormatGeneral(allowed));
}
