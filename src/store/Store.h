#pragma once

#include "store/ChangedSections.h"
#include "store/IniDocument.h"
#include "store/RegularFile.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The data set files of the process. Each file has one in-memory copy shared by every reader
// and writer; it is read again when the file changed on disk since (looked at on every access
// outside a batch, on the first access inside one). Outside a batch every write is committed at
// once; inside one (StoreBatch) writes are seen by every later read at once and reach the disk
// together in one durable commit.
// Writers of one file, in this process or another, exclude each other (FileWriteLock) from
// reading the file to the rename of its new content. A commit reads the file again under the
// lock; when another writer changed it since this copy was read, the operation's own writes
// are applied onto the newest file, so no value of the other writer is lost.
// A missing file reads as empty. A file that exists but cannot be read (no permission, a FIFO,
// a folder, a read error) throws StoreError ("Nie można odczytać pliku <full path>: <reason>.")
// on every access, and nothing is ever written over it. A failed commit throws StoreError
// ("Nie można zapisać pliku <full path>: <why>.") and leaves memory reading as the file on disk.
// Names and values are UTF-8; files are Windows-1250.
// Which sections an operation changed is told by a mark taken before it: changedSince names the
// sections written since whose lines differ from what they were at the mark (values written back
// as they were change nothing), or every section once the file was read anew since.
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
    // True when the section holds at least one key.
    bool sectionExists(const std::string& path, std::string_view section);
    std::vector<std::string> sectionNames(const std::string& path);
    // Sections whose name before the first separator equals firstPage, case ignored, in file order.
    std::vector<std::string> listInstances(const std::string& path, std::string_view firstPage,
                                           char separator = '_');
    int countInstances(const std::string& path, std::string_view firstPage, char separator = '_');

    // A mark of this moment, for changedSince; the latest one is compared exactly, an earlier
    // one names every section written since.
    std::uint64_t changeMark();
    ChangedSections changedSince(const std::string& path, std::uint64_t mark);

    void beginBatch();
    void commitBatch();
    void abandonBatch();

private:
    // One write of an operation, kept until the commit to be applied again onto a newer file.
    struct Change {
        std::string section; // the file's bytes
        std::string key;     // empty: the section is erased
        std::string value;
    };
    struct SectionChange {
        std::string name;          // the file's bytes, as first written
        std::uint64_t written = 0; // the mark of its last write
        std::uint64_t baselineMark = 0;
        std::string baseline; // its lines when first written after baselineMark
    };
    struct Entry {
        IniDocument document;
        FileStamp stamp;
        std::string readBytes; // the file as the document was read from it
        std::vector<Change> changes;
        unsigned checkedInBatch = 0; // the batch whose first access compared the stamp
        std::uint64_t readAt = 0;    // the mark at which the document was last read anew
        std::map<std::string, SectionChange> sectionChanges; // by folded name
        bool dirty() const { return !changes.empty(); }
    };
    using Files = std::map<std::string, Entry>;

    Store() = default;
    Entry& entry(const std::string& path);
    Files::value_type& fileOf(const std::string& path);
    void load(const std::string& key, Entry& e);
    void loadOrForget(const std::string& key, Entry& e);
    void changed(Entry& e, Change change);
    void aboutToWrite(Entry& e, std::string_view section);
    void commitDirty();
    void commit(const std::string& key, Entry& e);
    void rollBackDirty();
    static std::string keyOf(const std::string& path);

    Files files_;
    // The last path asked for and its file: the steps of an operation all name the same one.
    std::string lastPath_;
    Files::value_type* lastFile_ = nullptr;
    int batchDepth_ = 0;
    unsigned batchSerial_ = 0;
    std::uint64_t changeMark_ = 0;
    std::uint64_t latestMark_ = 0; // handed out by changeMark()
};
