#pragma once

#include "store/IniDocument.h"

#include <map>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// The data set files of the process. Each file has one in-memory copy shared by every reader
// and writer; it is read again when the file changed on disk since (looked at on every access
// outside a batch, on the first access inside one: a batch is one user operation, and its
// writes go over the file as it was read anyway). Outside a batch every write is committed at
// once; inside one (StoreBatch) writes are seen by every later read at once and reach the disk
// together in one durable commit. A failed commit throws StoreError
// ("Nie można zapisać pliku <full path>: <why>.") and leaves memory reading as the file on disk.
// Names and values are UTF-8; files are Windows-1250.
class Store {
public:
    static Store& instance();

    std::string readKey(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view defaultValue);
    std::vector<std::string> readKeys(const std::string& path, std::string_view section,
                                      const std::vector<std::string>& keys,
                                      std::string_view defaultValue);
    void writeKey(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value);
    void eraseSection(const std::string& path, std::string_view section);
    // Erases the section when the command is "DELETE"; any other command does nothing.
    void deleteCommand(const std::string& path, std::string_view command, std::string_view section);
    // True when the section holds at least one key.
    bool sectionExists(const std::string& path, std::string_view section);
    std::vector<std::string> sectionNames(const std::string& path);
    // Sections whose name before the first separator equals firstPage, case ignored, in file order.
    std::vector<std::string> listInstances(const std::string& path, std::string_view firstPage,
                                           char separator = '_');
    int countInstances(const std::string& path, std::string_view firstPage, char separator = '_');

    void beginBatch();
    void commitBatch();
    void abandonBatch();

private:
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        IniDocument document;
        Stamp stamp;
        bool dirty = false;
        unsigned checkedInBatch = 0; // the batch whose first access compared the stamp
    };
    using Files = std::map<std::string, Entry>;

    Store() = default;
    Entry& entry(const std::string& path);
    Files::value_type& fileOf(const std::string& path);
    void load(const std::string& key, Entry& e);
    void changed(Entry& e);
    void commitDirty();
    void rollBackDirty();
    static Stamp stampOf(const std::string& key);
    static std::string keyOf(const std::string& path);

    Files files_;
    // The last path asked for and its file: the steps of an operation all name the same one.
    std::string lastPath_;
    Files::value_type* lastFile_ = nullptr;
    int batchDepth_ = 0;
    unsigned batchSerial_ = 0;
};
