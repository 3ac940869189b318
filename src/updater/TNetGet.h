#pragma once

#include "updater/TIOFile.h"
#include "updater/UpdateSettings.h"

#include <cstddef>
#include <string>
#include <vector>

class Transfers;
class UpdateView;

enum class UpdateOutcome {
    None,           // nothing asked yet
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
// changes only after a run without errors.
class TNetGet {
public:
    static constexpr const char* kLocalList = "data041.dat";
    static constexpr const char* kServerList = "data41.dat";
    // A damaged archive is downloaded again at most this many times.
    static constexpr int kMaxRedownloads = 3;

    TNetGet(std::string programFolder, UpdateSettings settings, Transfers& transfers,
            UpdateView& view);

    // The whole request; a check stops once it knows whether files need a download.
    void request(bool check);
    // "Przerwij": ends the running transfer and the run.
    void abort();

    UpdateOutcome outcome() const { return outcome_; }
    // Updated, up to date, or the check finished.
    bool succeeded() const;

private:
    void refused();
    // The request ends early: header "Aktualizacja przerwana.", no description.
    void brokenOff(UpdateOutcome outcome);
    void run();
    void checkFinished();
    void reportResult();
    void refuseUnsafeEntries();
    std::vector<std::size_t> pendingEntries() const;
    void downloadAll(const std::vector<std::size_t>& pending);
    void checkArchives();
    void unpackUntilWhole(const TZbiorInfo& entry);
    bool unpack(const TZbiorInfo& entry);
    void install();
    void saveLocalList();
    void end();
    bool fetch(const std::string& fileName, const char* agent, const std::string& digest,
               std::int64_t maxBytes);
    void transferError();
    void stop(const std::string& message);
    std::string path(const std::string& name) const { return folder_ + name; }

    std::string folder_;
    UpdateSettings settings_;
    Transfers& transfers_;
    UpdateView& view_;
    TIOFile local_;
    TIOFile server_;
    std::string base_;
    bool check_ = false;
    bool aborted_ = false;
    bool error_ = false;
    UpdateOutcome outcome_ = UpdateOutcome::None;
};
