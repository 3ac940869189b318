#pragma once

#include "formengine/TDrawMetaFile.h"

#include <memory>
#include <vector>

// The rendered pages of a preview, in order; clearing frees the pictures.
class TPages {
public:
    TDrawMetaFile& add(int width, int height) {
        pages_.push_back(std::make_unique<TDrawMetaFile>(width, height));
        return *pages_.back();
    }
    void clear() { pages_.clear(); }
    int count() const { return int(pages_.size()); }
    // Page i, counted from 0.
    const TDrawMetaFile& at(int i) const { return *pages_.at(std::size_t(i)); }

private:
    std::vector<std::unique_ptr<TDrawMetaFile>> pages_;
};
