#include "store/StoreBatch.h"

#include "store/Store.h"

StoreBatch::StoreBatch() {
    Store::instance().beginBatch();
}

StoreBatch::~StoreBatch() {
    if (open_)
        Store::instance().abandonBatch();
}

void StoreBatch::commit() {
    if (!open_)
        return;
    open_ = false;
    Store::instance().commitBatch();
}
