#include "calc/MessageList.h"

#include <algorithm>

namespace {

constexpr int kMaxCount = 65535;

std::string errorHeader(int count) {
    return "<color=clRed><b>W formularzu występują błędy - liczba komunikatów (błędów):</b> " +
           std::to_string(count) +
           "<br><color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). "
           "Program nie sprawdza wszystkich danych (np. poprawność daty).<br>";
}

// The field part of a link target: P87 of PIT37b#P87.
std::string linkedField(MessageId message) {
    const std::string_view target = MessageRows(message.form)[message.index].target;
    const auto hash = target.find('#');
    return hash == std::string_view::npos ? std::string() : std::string(target.substr(hash + 1));
}

} // namespace

std::string DataWarning::field() const {
    const auto hash = target.find('#');
    return hash == std::string::npos ? std::string() : target.substr(hash + 1);
}

void ValidationMessages::Reset() {
    entries_.clear();
    warnings_.clear();
}

void ValidationMessages::Add(MessageId message, std::vector<std::string> values) {
    entries_.push_back({message, linkedField(message), std::move(values)});
}

void ValidationMessages::AddWarning(DataWarning warning) {
    warnings_.push_back(std::move(warning));
}

int ValidationMessages::count() const {
    return std::min(static_cast<int>(entries_.size() + warnings_.size()), kMaxCount);
}

std::vector<std::string> ValidationMessages::lines() const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size() + warnings_.size() + 1);
    lines.push_back(count() == 0 ? std::string(kResetHeader) : errorHeader(count()));
    for (const MessageEntry& entry : entries_)
        lines.push_back(
            FormatMessageText(MessageText(entry.message.form, entry.message.index), entry.values));
    for (const DataWarning& warning : warnings_)
        lines.push_back("<color=clRed><b>" + warning.heading + "</b><br><color=clNavy>" +
                        warning.detail + " (<link=" + warning.target +
                        ">POKAŻ >>></link>)<br><br>");
    return lines;
}

std::string ValidationMessages::text() const {
    std::string joined;
    for (const auto& line : lines()) {
        if (!joined.empty())
            joined += "\r\n";
        joined += line;
    }
    return joined;
}
