#pragma once

#include "formengine/TKVBControl.h"

#include <optional>
#include <string>

// A picture: the bytes of a BMP or PNG file.
class TKVBImage : public TKVBControl {
public:
    TKVBImage();

    std::string_view ClassName() const override { return "TKVBImage"; }
    const PropertyList& Properties() const override;

    const std::string& Picture() const { return picture_; }
    // With Autosize the control takes the picture's size.
    void setPicture(std::string bytes);

    bool Autosize = false;
    bool Center = true;
    bool Stretch = true;

private:
    std::string picture_;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};
// The size a BMP or PNG file gives in its header; nothing for anything else.
std::optional<PictureSize> BitmapSize(const std::string& bytes);
