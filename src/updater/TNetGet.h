#pragma once

#include "updater/RarArchive.h"
#include "updater/TIOFile.h"
#include "updater/UpdateSettings.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

class UpdateHttp;
class UpdateView;

enum class UpdateOutcome {
    None,           // nothing asked yet
    Busy,           // another update runs in the program folder
    Refused,        // the update script refused
    TransferFailed, // the script or the server's list did not arrive
    UpToDate,       // "Program nie wymaga aktualizacji"
    CheckFinished,  // a check found files to download
    Updated,        // "Aktualizacja przebiegła prawidłowo"
    Failed,         // "Aktualizacja przebiegła nieprawidłowo"
};

// An update of the files in the program folder: asks the update script where the files lie,
// compares the server's version list with the local one, downloads what is newer or missing,
// unpacks the archives, puts the files in place and records the new versions. The local list
// changes only after a run without errors. An installed file is only ever replaced by a whole,
// checked new one, a program only by a program of this machine; the updater's own files are
// never files of a list. One request at a time works in a program folder; the user name and
// password go only to the update script's server.
class TNetGet {
public:
    // A damaged archive is downloaded again at most this many times.
    static constexpr int kMaxRedownloads = 3;

    TNetGet(std::string programFolder, UpdateSettings settings, UpdateHttp& http, UpdateView& view);

    // The whole request; a check stops once it knows whether files need a download.
    void request(bool check);
    // "Przerwij": ends the running transfer and the run.
    void abort();

    UpdateOutcome outcome() const { return outcome_; }
    // Updated, up to date, or the check finished.
    bool succeeded() const;

private:
    void busy();
    void refused();
    // The request ends early: header "Aktualizacja przerwana.", no description.
    void brokenOff(UpdateOutcome outcome);
    void run();
    void checkFinished();
    void reportResult();
    void loadLists();
    void refuseUnsafeEntries(TIOFile& list, bool serverList);
    std::vector<std::size_t> pendingEntries() const;
    void downloadAll(const std::vector<std::size_t>& pending);
    void checkArchives();
    void unpackUntilWhole(const TZbiorInfo& entry);
    bool isProgramOfThisMachine(const std::string& name, const std::string& staged);
    UnpackReport unpack(const TZbiorInfo& entry);
    void install();
    void checkPrograms();
    void saveLocalList();
    void removeTemporaries();
    void end();
    bool fetch(const std::string& remoteName, const std::string& localName, const char* agent,
               const std::string& digest, std::int64_t maxBytes);
    HttpRequest fileRequest(const std::string& remoteName, const char* agent,
                            std::int64_t maxBytes) const;
    void transferFailed(TransferFault fault, const std::string& remoteName);
    void transferError(const std::string& problem = "Brak połączenia z serwerem");
    void writeFailed(const char* what, const std::string& name, int error);
    void stop(const std::string& message);
    std::string path(const std::string& name) const { return folder_ + name; }

    std::string folder_;
    UpdateSettings settings_;
    UpdateHttp& http_;
    UpdateView& view_;
    TIOFile local_;
    TIOFile server_;
    std::string base_;
    std::string run_;                   // the token in the names of this request's files
    std::set<std::string> temporaries_; // archives and unpacked files of this run
    bool check_ = false;
    bool aborted_ = false;
    bool error_ = false;
    UpdateOutcome outcome_ = UpdateOutcome::None;
};
