#include "updater/TNetGet.h"

#include "updater/FileDigest.h"
#include "updater/PlainFileName.h"
#include "updater/RarArchive.h"
#include "updater/ScriptAnswer.h"
#include "updater/Transfers.h"
#include "updater/UpdateView.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

constexpr std::int64_t kMaxAnswerBytes = 64 * 1024;
constexpr std::int64_t kMaxListBytes = 1024 * 1024;
constexpr std::int64_t kMaxFileBytes = 256 * 1024 * 1024;
// A download arrives under this suffix and takes its name only once it is whole and checked,
// so a broken transfer never replaces a file.
constexpr const char* kPartSuffix = ".part";

// A name from the server as the log may show it.
std::string printable(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
    return text;
}

void removeFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The new file takes the access rights of the one it replaces, so an updated program stays
// executable whatever the archive recorded.
bool replaceInstalledFile(const std::string& staged, const std::string& target) {
    std::error_code error;
    const auto installed = std::filesystem::status(target, error);
    if (std::filesystem::is_regular_file(installed))
        std::filesystem::permissions(staged, installed.permissions(), error);
    return std::rename(staged.c_str(), target.c_str()) == 0;
}

template <typename Action> void forEachMarkedArchive(const TIOFile& list, Action action) {
    for (const auto& entry : list.entries)
        if (entry.mark == "P" && !entry.archive.empty())
            action(entry);
}

} // namespace

TNetGet::TNetGet(std::string programFolder, UpdateSettings settings, Transfers& transfers,
                 UpdateView& view)
    : folder_(std::move(programFolder))
    , settings_(std::move(settings))
    , transfers_(transfers)
    , view_(view) {}

bool TNetGet::succeeded() const {
    return outcome_ == UpdateOutcome::Updated || outcome_ == UpdateOutcome::UpToDate ||
           outcome_ == UpdateOutcome::CheckFinished;
}

void TNetGet::request(bool check) {
    view_.clearLog();
    aborted_ = false;
    error_ = false;
    check_ = check;
    outcome_ = UpdateOutcome::None;
    view_.log("Autoryzacja...");
    const auto answer = transfers_.getText({settings_.scriptHost + settings_.scriptPath, "KVB",
                                            std::string("mail=&haslo=") + (check ? "&test=1" : ""),
                                            settings_.user, settings_.password, kMaxAnswerBytes});
    if (!answer) {
        transferError();
        return;
    }
    if (IsRefusedAnswer(*answer)) {
        refused();
        return;
    }
    view_.log("Pobieranie danych ...");
    base_ = DownloadBase(*answer);
    if (!fetch(kServerList, "KVB2", "", kMaxListBytes))
        return;
    view_.setDescription("Proszę czekać, trwa pobieranie plików...");
    run();
}

void TNetGet::abort() {
    transfers_.abort();
    aborted_ = true;
    error_ = true;
}

void TNetGet::refused() {
    view_.log("Brak autoryzacji");
    view_.log("Wprowadź poprawne dane");
    brokenOff(UpdateOutcome::Refused);
}

void TNetGet::brokenOff(UpdateOutcome outcome) {
    view_.setHeader("Aktualizacja przerwana.");
    view_.setDescription("");
    view_.showFinished();
    outcome_ = outcome;
}

void TNetGet::run() {
    error_ = false;
    local_.load(path(kLocalList));
    server_.load(path(kServerList));
    refuseUnsafeEntries();
    const auto pending = pendingEntries();
    if (pending.empty()) {
        view_.setHeader("Aktualizacja zakończona.");
        view_.log("Program nie wymaga aktualizacji");
        outcome_ = UpdateOutcome::UpToDate;
        end();
        return;
    }
    view_.log("Liczba plików do pobrania: " + std::to_string(pending.size()));
    if (check_) {
        checkFinished();
        return;
    }
    downloadAll(pending);
    if (!aborted_)
        checkArchives();
    if (!aborted_)
        install();
    if (!error_)
        saveLocalList();
    forEachMarkedArchive(local_,
                         [this](const TZbiorInfo& entry) { removeFile(path(entry.archive)); });
    reportResult();
    end();
}

void TNetGet::checkFinished() {
    removeFile(path(kServerList));
    view_.log("Twój program wymaga aktualizacji...");
    view_.log("Koniec");
    view_.setHeader("Sprawdzanie zakończone.");
    view_.showFinished();
    outcome_ = UpdateOutcome::CheckFinished;
}

void TNetGet::reportResult() {
    if (error_) {
        view_.setHeader("Aktualizacja przerwana.");
        view_.log("Aktualizacja przebiegła nieprawidłowo");
        outcome_ = UpdateOutcome::Failed;
    } else {
        view_.setHeader("Aktualizacja zakończona.");
        view_.log("Aktualizacja przebiegła prawidłowo");
        outcome_ = UpdateOutcome::Updated;
    }
}

// Entries whose names could reach outside the program folder, or whose digest is no SHA-256,
// are never downloaded.
void TNetGet::refuseUnsafeEntries() {
    std::erase_if(server_.entries, [this](const TZbiorInfo& entry) {
        const bool plainArchive = entry.archive.empty() || IsPlainFileName(entry.archive);
        if (!IsPlainFileName(entry.name) || !plainArchive) {
            const auto& name = plainArchive ? entry.name : entry.archive;
            view_.log("Pominięto pozycję listy z niedozwoloną nazwą pliku: " + printable(name));
            return true;
        }
        if (!entry.digest.empty() && !IsSha256Text(entry.digest)) {
            view_.log("Pominięto pozycję listy z błędną sumą SHA-256: " + entry.name);
            return true;
        }
        return false;
    });
}

std::vector<std::size_t> TNetGet::pendingEntries() const {
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < server_.entries.size(); ++i)
        if (NeedsDownload(local_, server_.entries[i]))
            pending.push_back(i);
    return pending;
}

void TNetGet::downloadAll(const std::vector<std::size_t>& pending) {
    std::size_t k = 0;
    for (const auto index : pending) {
        const TZbiorInfo entry = server_.entries[index];
        view_.log("Pobieram : " + std::to_string(++k) + "/" + std::to_string(pending.size()) +
                  " ...");
        fetch(entry.archive.empty() ? entry.name : entry.archive, "KVB1", entry.digest,
              kMaxFileBytes);
        auto& installed = local_.findOrAdd(entry.name);
        installed.version = entry.version;
        installed.archive = entry.archive;
        installed.digest = entry.digest;
        installed.mark = "P";
        if (aborted_)
            break;
    }
    if (aborted_) {
        error_ = true;
        view_.log("Operacja przerwana");
    }
}

void TNetGet::checkArchives() {
    view_.log("Sprawdzanie plików ...");
    forEachMarkedArchive(local_, [this](const TZbiorInfo& entry) {
        if (!aborted_ && exists(path(entry.archive)))
            unpackUntilWhole(entry);
    });
    if (aborted_) {
        error_ = true;
        view_.log("Operacja przerwana");
        forEachMarkedArchive(
            local_, [this](const TZbiorInfo& entry) { removeFile(path("_" + entry.name)); });
    }
}

void TNetGet::unpackUntilWhole(const TZbiorInfo& entry) {
    for (int redownloads = 0; !unpack(entry); ++redownloads) {
        if (redownloads == kMaxRedownloads) {
            stop("Nie udało się rozpakować pliku " + entry.archive);
            return;
        }
        view_.log("Uszkodzony plik - pobieram ponownie");
        if (!fetch(entry.archive, "KVB1", entry.digest, kMaxFileBytes))
            return;
    }
}

bool TNetGet::unpack(const TZbiorInfo& entry) {
    const auto report =
        UnpackArchive(path(entry.archive), folder_, "_" + entry.name, kMaxFileBytes);
    for (const auto& name : report.refused)
        view_.log("Odrzucono plik z archiwum " + entry.archive + ": " + printable(name));
    return !report.damaged();
}

void TNetGet::install() {
    view_.log("Aktualizacja ...");
    forEachMarkedArchive(local_, [this](const TZbiorInfo& entry) {
        const auto staged = path("_" + entry.name);
        if (exists(staged) && !replaceInstalledFile(staged, path(entry.name))) {
            error_ = true;
            view_.log("Nie można zastąpić pliku " + entry.name);
        }
    });
}

void TNetGet::saveLocalList() {
    if (!local_.save(path(kLocalList))) {
        error_ = true;
        view_.log(std::string("Nie można zapisać pliku ") + kLocalList);
    }
}

void TNetGet::end() {
    removeFile(path(kServerList));
    view_.log("Koniec");
    view_.showFinished();
}

bool TNetGet::fetch(const std::string& fileName, const char* agent, const std::string& digest,
                    std::int64_t maxBytes) {
    const std::string part = path(fileName + kPartSuffix);
    // Nothing starts once aborted (the abort may come just as the last transfer ends), and an
    // answer without a download base names no server to ask.
    const bool arrived =
        !aborted_ && !base_.empty() &&
        transfers_.getFile(
            {base_ + fileName, agent, {}, settings_.user, settings_.password, maxBytes}, part);
    if (!arrived) {
        removeFile(part);
        transferError();
        return false;
    }
    if (!digest.empty() && !FileMatchesDigest(part, digest)) {
        removeFile(part);
        stop("Plik " + fileName + " nie zgadza się z sumą kontrolną - odrzucony");
        return false;
    }
    if (std::rename(part.c_str(), path(fileName).c_str()) != 0) {
        removeFile(part);
        stop("Nie można zapisać pliku " + fileName);
        return false;
    }
    return true;
}

void TNetGet::transferError() {
    view_.log("Brak połączenia z serwerem");
    view_.log("Proces aktualizacji przerwany");
    aborted_ = true;
    error_ = true;
    brokenOff(UpdateOutcome::TransferFailed);
}

void TNetGet::stop(const std::string& message) {
    view_.log(message);
    aborted_ = true;
    error_ = true;
}
