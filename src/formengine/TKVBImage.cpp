#include "formengine/TKVBImage.h"

#include <cstdint>
#include <cstdlib>

namespace {

std::uint32_t LittleEndian32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint32_t BigEndian32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}

} // namespace

std::optional<PictureSize> BitmapSize(const std::string& bytes) {
    if (bytes.size() >= 26 && bytes.compare(0, 2, "BM") == 0)
        return PictureSize{std::abs(std::int32_t(LittleEndian32(bytes, 18))),
                           std::abs(std::int32_t(LittleEndian32(bytes, 22)))}; // negative: top-down
    if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return PictureSize{int(BigEndian32(bytes, 16)), int(BigEndian32(bytes, 20))};
    return std::nullopt;
}

TKVBImage::TKVBImage() {
    Width = 100;
    Height = 100;
}

const PropertyList& TKVBImage::Properties() const {
    static const PropertyList list =
        Concat(TKVBControl::Properties(),
               {
                   Published("Autosize", &TKVBImage::Autosize),
                   Published("Center", &TKVBImage::Center),
                   Published<TKVBImage>(
                       "Picture.Data",
                       [](const TKVBImage& c) { return PropertyValue::Binary(c.Picture()); },
                       [](TKVBImage& c, const PropertyValue& v) { c.setPicture(ToBytes(v)); }),
                   Published("Stretch", &TKVBImage::Stretch),
               });
    return list;
}

void TKVBImage::setPicture(std::string bytes) {
    picture_ = std::move(bytes);
    if (!Autosize)
        return;
    if (const auto size = BitmapSize(picture_)) {
        Width = size->width;
        Height = size->height;
    }
}
