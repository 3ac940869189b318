#include "updater/TNetGet.h"

#include "store/WriteProblem.h"

#include "updater/ElfProgram.h"
#include "updater/FileDigest.h"
#include "updater/FolderLock.h"
#include "updater/PlainFileName.h"
#include "updater/RarHeaders.h"
#include "updater/ScriptAnswer.h"
#include "updater/UpdateHttp.h"
#include "updater/UpdateView.h"
#include "updater/UpdaterFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace {

constexpr std::int64_t kMaxAnswerBytes = 64 * 1024;
constexpr std::int64_t kMaxListBytes = 1024 * 1024;
constexpr std::int64_t kMaxFileBytes = 256 * 1024 * 1024;

void removeFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Gives a whole, checked file the target's name; 0, or the errno of the failure. The new file
// keeps the access rights of the one it replaces, and a program may be run by whoever may read
// it, whatever the download or the archive recorded.
int placeFile(const std::string& staged, const std::string& target, bool program) {
    struct stat st {};
    if ((::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) &&
        ::stat(staged.c_str(), &st) != 0)
        return errno;
    mode_t mode = st.st_mode & 07777;
    if (program)
        mode |= (mode & 0444) >> 2;
    if (::chmod(staged.c_str(), mode) != 0 || std::rename(staged.c_str(), target.c_str()) != 0)
        return errno;
    return 0;
}

bool isRunnable(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR);
}

bool isAllowedName(const std::string& name) {
    return IsPlainFileName(name) && !IsUpdaterFile(name);
}

template <typename Action> void forEachMarked(const TIOFile& list, Action action) {
    for (const auto& entry : list.entries())
        if (entry.mark == "P")
            action(entry);
}

template <typename Action> void forEachMarkedArchive(const TIOFile& list, Action action) {
    forEachMarked(list, [&action](const TZbiorInfo& entry) {
        if (!entry.archive.empty())
            action(entry);
    });
}

} // namespace

TNetGet::TNetGet(std::string programFolder, UpdateSettings settings, UpdateHttp& http,
                 UpdateView& view)
    : folder_(std::move(programFolder))
    , settings_(std::move(settings))
    , http_(http)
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
    const FolderLock lock(folder_);
    if (lock.busy()) {
        busy();
        return;
    }
    RemoveLeftovers(folder_);
    run_ = NewRunToken();
    view_.log("Autoryzacja...");
    const auto answer =
        http_.getText({settings_.scriptHost + settings_.scriptPath, "KVB",
                       std::string("mail=&haslo=") + (check ? "&test=1" : ""), settings_.user,
                       settings_.password, kMaxAnswerBytes, settings_.limits});
    if (!answer) {
        transferFailed(answer.fault, "");
        return;
    }
    if (IsRefusedAnswer(answer.text)) {
        refused();
        return;
    }
    view_.log("Pobieranie danych ...");
    base_ = DownloadBase(answer.text);
    if (base_.empty()) {
        transferError("Nieprawidłowa odpowiedź serwera");
        return;
    }
    if (!fetch(kServerList, kServerList, "KVB2", "", kMaxListBytes)) {
        // A transfer error has ended the request already; a write that failed has not.
        if (outcome_ == UpdateOutcome::None) {
            view_.log("Proces aktualizacji przerwany");
            brokenOff(UpdateOutcome::Failed);
        }
        return;
    }
    view_.setDescription("Proszę czekać, trwa pobieranie plików...");
    run();
}

void TNetGet::abort() {
    http_.abort();
    aborted_ = true;
    error_ = true;
}

void TNetGet::busy() {
    view_.log("Aktualizacja programu jest już uruchomiona - poczekaj na jej zakończenie");
    brokenOff(UpdateOutcome::Busy);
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
    temporaries_.clear();
    loadLists();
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
        checkPrograms();
    if (!error_)
        saveLocalList();
    removeTemporaries();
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

// The local list is trusted no more than the server's: anyone who could write into the
// folder, or a server that once delivered it, may have planted lines in it. Its marks and
// archives belong to a past run and are forgotten.
void TNetGet::loadLists() {
    local_.load(path(kLocalList));
    server_.load(path(kServerList));
    local_.keepNamesAndVersions();
    refuseUnsafeEntries(local_, false);
    refuseUnsafeEntries(server_, true);
}

// Entries whose names could reach outside the program folder or name the updater's own files,
// or whose digest is no SHA-256, are never downloaded, replaced or deleted.
void TNetGet::refuseUnsafeEntries(TIOFile& list, bool serverList) {
    list.removeIf([this, serverList](const TZbiorInfo& entry) {
        const bool plainArchive = entry.archive.empty() || IsPlainFileName(entry.archive);
        if (!isAllowedName(entry.name) || !plainArchive) {
            const auto& name = plainArchive ? entry.name : entry.archive;
            view_.log("Pominięto pozycję listy z niedozwoloną nazwą pliku: " + EscapedName(name));
            return true;
        }
        if (serverList && !entry.digest.empty() && !IsSha256Text(entry.digest)) {
            view_.log("Pominięto pozycję listy z błędną sumą SHA-256: " + entry.name);
            return true;
        }
        return false;
    });
}

std::vector<std::size_t> TNetGet::pendingEntries() const {
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < server_.entries().size(); ++i)
        if (NeedsDownload(local_, server_.entries()[i]))
            pending.push_back(i);
    return pending;
}

void TNetGet::downloadAll(const std::vector<std::size_t>& pending) {
    std::size_t k = 0;
    for (const auto index : pending) {
        const TZbiorInfo entry = server_.entries()[index];
        view_.log("Pobieram : " + std::to_string(++k) + "/" + std::to_string(pending.size()) +
                  " ...");
        if (entry.archive.empty()) {
            fetch(entry.name, entry.name, "KVB1", entry.digest, kMaxFileBytes);
        } else {
            temporaries_.insert(ArchiveName(run_, entry.archive));
            fetch(entry.archive, ArchiveName(run_, entry.archive), "KVB1", entry.digest,
                  kMaxFileBytes);
        }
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
        if (!aborted_ && exists(path(ArchiveName(run_, entry.archive))))
            unpackUntilWhole(entry);
    });
    if (aborted_) {
        error_ = true;
        view_.log("Operacja przerwana");
    }
}

void TNetGet::unpackUntilWhole(const TZbiorInfo& entry) {
    for (int redownloads = 0;; ++redownloads) {
        const auto report = unpack(entry);
        if (!report.damaged()) {
            removeFile(path(ArchiveName(run_, entry.archive)));
            isProgramOfThisMachine(entry.name, path(UnpackedName(run_, entry.name)));
            return;
        }
        if (report.writeError != 0) {
            writeFailed("zapisać", entry.name, report.writeError);
            return;
        }
        if (redownloads == kMaxRedownloads) {
            stop("Nie udało się rozpakować pliku " + entry.archive);
            return;
        }
        view_.log("Uszkodzony plik - pobieram ponownie");
        if (!fetch(entry.archive, ArchiveName(run_, entry.archive), "KVB1", entry.digest,
                   kMaxFileBytes))
            return;
    }
}

// A program of the installation must run here: a download that is anything else (an error
// page, a packed answer, a program of another machine) stops the run before it is installed.
bool TNetGet::isProgramOfThisMachine(const std::string& name, const std::string& staged) {
    if (!IsProgramFile(name) || IsProgramOfThisMachine(staged))
        return true;
    removeFile(staged);
    stop("Plik " + name + " nie jest programem dla tego komputera - odrzucony");
    return false;
}

UnpackReport TNetGet::unpack(const TZbiorInfo& entry) {
    temporaries_.insert(UnpackedName(run_, entry.name));
    auto report = UnpackArchive(path(ArchiveName(run_, entry.archive)), folder_, "_" + entry.name,
                                UnpackedName(run_, entry.name), kMaxFileBytes);
    for (const auto& name : report.refused)
        view_.log("Odrzucono plik z archiwum " + entry.archive + ": " + name);
    return report;
}

void TNetGet::install() {
    view_.log("Aktualizacja ...");
    forEachMarkedArchive(local_, [this](const TZbiorInfo& entry) {
        const auto staged = path(UnpackedName(run_, entry.name));
        if (!exists(staged))
            return;
        if (const int failure = placeFile(staged, path(entry.name), IsProgramFile(entry.name))) {
            error_ = true;
            view_.log("Nie można zastąpić pliku " + entry.name +
                      " w folderze programu: " + WriteProblem(failure));
        }
    });
}

// The programs this run installed must start: velmain is started from its end.
void TNetGet::checkPrograms() {
    forEachMarked(local_, [this](const TZbiorInfo& entry) {
        if (IsProgramFile(entry.name) && !isRunnable(path(entry.name))) {
            error_ = true;
            view_.log("Nie można uruchomić pliku " + entry.name);
        }
    });
}

void TNetGet::saveLocalList() {
    if (!local_.save(path(kLocalList))) {
        error_ = true;
        view_.log(std::string("Nie można zapisać pliku ") + kLocalList +
                  " w folderze programu: " + WriteProblem(errno));
    }
}

// The archives and the unpacked files of the run: also those of a name listed twice, and
// those an abort left.
void TNetGet::removeTemporaries() {
    for (const auto& name : temporaries_)
        removeFile(path(name));
    temporaries_.clear();
}

void TNetGet::end() {
    removeFile(path(kServerList));
    view_.log("Koniec");
    view_.showFinished();
}

// Downloads base + remoteName under localName: into a file of its own first, which takes the
// name only once it is whole and matches the digest, so a broken transfer never replaces a file.
bool TNetGet::fetch(const std::string& remoteName, const std::string& localName, const char* agent,
                    const std::string& digest, std::int64_t maxBytes) {
    // Nothing starts once aborted (the abort may come just as the last transfer ends).
    if (aborted_) {
        transferError();
        return false;
    }
    const std::string part = path(DownloadingName(run_, localName));
    const auto arrival = http_.getFile(fileRequest(remoteName, agent, maxBytes), part);
    if (!arrival.whole) {
        removeFile(part);
        if (arrival.writeError != 0)
            writeFailed("zapisać", remoteName, arrival.writeError);
        else
            transferFailed(arrival.fault, remoteName);
        return false;
    }
    if (!digest.empty() && !FileMatchesDigest(part, digest)) {
        removeFile(part);
        stop("Plik " + remoteName + " nie zgadza się z sumą kontrolną - odrzucony");
        return false;
    }
    if (!isProgramOfThisMachine(localName, part))
        return false;
    if (const int failure = placeFile(part, path(localName), IsProgramFile(localName))) {
        removeFile(part);
        writeFailed("zastąpić", localName, failure);
        return false;
    }
    return true;
}

// The user name and password go only to the update script's server, as an HTTP client keeps
// them from another host on a redirect.
HttpRequest TNetGet::fileRequest(const std::string& remoteName, const char* agent,
                                 std::int64_t maxBytes) const {
    HttpRequest request{base_ + remoteName, agent, {}, {}, {}, maxBytes, settings_.limits};
    if (SameServer(request.address, settings_.scriptHost)) {
        request.user = settings_.user;
        request.password = settings_.password;
    }
    return request;
}

void TNetGet::transferFailed(TransferFault fault, const std::string& remoteName) {
    switch (fault) {
    case TransferFault::TooLarge:
        if (remoteName == kServerList)
            transferError("Lista plików na serwerze jest za duża");
        else if (!remoteName.empty())
            transferError("Plik " + remoteName + " na serwerze jest za duży");
        else
            transferError("Nieprawidłowa odpowiedź serwera");
        return;
    case TransferFault::BadAnswer:
        transferError("Nieprawidłowa odpowiedź serwera");
        return;
    default:
        transferError();
    }
}

void TNetGet::transferError(const std::string& problem) {
    view_.log(problem);
    view_.log("Proces aktualizacji przerwany");
    aborted_ = true;
    error_ = true;
    brokenOff(UpdateOutcome::TransferFailed);
}

void TNetGet::writeFailed(const char* what, const std::string& name, int error) {
    stop(std::string("Nie można ") + what + " pliku " + EscapedName(name) +
         " w folderze programu: " + WriteProblem(error));
}

void TNetGet::stop(const std::string& message) {
    view_.log(message);
    aborted_ = true;
    error_ = true;
}
