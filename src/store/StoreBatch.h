#pragma once

// One user operation's writes: committed together by commit(), dropped (memory read again from
// disk) when the batch ends without it, for instance by an exception. Batches nest; only the
// outermost one reaches the disk.
class StoreBatch {
public:
    StoreBatch();
    ~StoreBatch();
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

    void commit();

private:
    bool open_ = true;
};
