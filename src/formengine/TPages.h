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
    // Where any of the pages puts ink, in page pixels: every page of a document is placed on
    // the paper by it, so all lie alike.
    QRectF inkBounds() const {
        QRectF ink;
        for (const auto& page : pages_)
            ink = ink.united(page->inkBounds());
        return ink;
    }

private:
    std::vector<std::unique_ptr<TDrawMetaFile>> pages_;
};
