#include "engine/Texture.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/Assets.h"
#include "engine/Lasting.h"
#include "engine/Plist.h"

namespace tavik {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Caches {
    ByName<TexturePtr> textures;
    ByName<FramePtr> frames;
    ByName<std::vector<std::string>> atlases;  // the names of each one's frames
};

Caches& caches() {
    return lasting<Caches>();
}

template <class T>
T lookUp(const ByName<T>& cache, std::string_view name) {
    const auto found = cache.find(name);
    return found == cache.end() ? T() : found->second;
}

std::uint32_t readNumber(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) {
        value = value << 8 | static_cast<std::uint8_t>(file.get());
    }
    return value;
}

// The sides as the header writes them: a float would round those past 2^24.
struct HeaderSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

HeaderSize readPngSize(std::istream& file) {
    constexpr int kWidthOffset = 16;
    file.seekg(kWidthOffset);
    const auto width = readNumber(file, 4);
    return {width, readNumber(file, 4)};
}

HeaderSize readJpegSize(std::istream& file) {
    const auto startsFrame = [](std::uint32_t marker) { return marker >= 0xFFC0 && marker <= 0xFFC2; };
    while (file && !startsFrame(readNumber(file, 2))) {
        file.ignore(std::max<std::uint32_t>(readNumber(file, 2), 2) - 2);
    }
    file.ignore(3);  // the segment's length and the precision
    const auto height = readNumber(file, 2);
    return {readNumber(file, 2), height};
}

constexpr std::uint32_t kPngStart = 0x8950;
constexpr std::uint32_t kJpegStart = 0xFFD8;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

std::uint32_t crc32(std::string_view bytes) {
    static const auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < table.size(); ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        c = kTable[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

// Whether the picture is whole: each chunk of a PNG up to its end with its check sum right, a JPEG up to its end
// mark. It reads the file, but does not decode it.
bool isWholePicture(const std::string& path) {
    const auto bytes = assets::readFile(path);
    if (!bytes) {
        return false;
    }
    const std::string_view file = *bytes;
    if (bigEndian(file.substr(0, 2)) == kJpegStart) {
        return file.ends_with("\xFF\xD9");
    }
    constexpr std::size_t kSignature = 8;
    for (std::size_t at = kSignature; at + 12 <= file.size();) {
        const std::size_t length = bigEndian(file.substr(at, 4));
        if (length > file.size() - at - 12) {
            return false;
        }
        const std::string_view chunk = file.substr(at + 4, length + 4);  // the type and the data
        if (crc32(chunk) != bigEndian(file.substr(at + 8 + length, 4))) {
            return false;
        }
        if (chunk.starts_with("IEND")) {
            return true;
        }
        at += length + 12;
    }
    return false;
}

// Only the header is read: most pictures of an atlas or a list are loaded long before they are drawn, if ever.
struct PictureSize {
    std::optional<Size> size;
    std::string refusal;  // for a picture that is whole but larger than one may be
};

PictureSize readPictureSize(const std::string& path) {
    // Far more than any screen needs, and a quarter of a gigabyte of pixels once decoded.
    constexpr std::uint64_t kLargestSide = 8192;
    constexpr std::uint64_t kMostPixels = kLargestSide * kLargestSide;
    std::ifstream file(path, std::ios::binary);
    const auto start = readNumber(file, 2);
    const auto [width, height] = start == kPngStart    ? readPngSize(file)
                                 : start == kJpegStart ? readJpegSize(file)
                                                       : HeaderSize();
    if (!file || width == 0 || height == 0) {
        return {};
    }
    if (width > kLargestSide || height > kLargestSide || std::uint64_t{width} * height > kMostPixels) {
        return {{},
                "a picture of " + std::to_string(width) + " x " + std::to_string(height) + ", larger than the " +
                    std::to_string(kLargestSide) + " x " + std::to_string(kLargestSide) + " that a picture may have"};
    }
    return {Size(width, height), {}};
}

FramePtr readFrame(const Plist& entry, const TexturePtr& texture) {
    const auto rect = entry["frame"].numbers(4);
    const auto offset = entry["offset"].numbers(2);
    const auto size = entry["sourceSize"].numbers(2);
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.name = entry.key,
                    .texture = texture,
                    .rect = {rect[0], rect[1], rect[2], rect[3]},
                    .rotated = entry["rotated"].number() != 0,
                    .offset = {offset[0], offset[1]},
                    .size = size[0] > 0 ? Size(size[0], size[1]) : Size(rect[2], rect[3])});
}

// Where the frame's pixels lie in its picture: a rotated one stands there on its side.
Rect occupied(const SpriteFrame& frame) {
    return frame.rotated ? Rect(frame.rect.origin, Size(frame.rect.size.height, frame.rect.size.width)) : frame.rect;
}

std::string texturePathOf(const Plist& atlas, std::string_view plist) {
    const std::string& named = atlas["metadata"]["textureFileName"].text;
    return named.empty() ? std::string(plist.substr(0, plist.rfind('.'))) + ".png" : assets::beside(plist, named);
}

}  // namespace

TexturePtr textures::load(std::string_view path) {
    if (TexturePtr cached = find(path); cached || path.empty()) {
        return cached;
    }
    // A damaged copy gives way to the next folder's. A copy that hides another is read whole, since the size of a
    // damaged one would stay with the picture that is drawn in its place.
    while (const auto file = assets::find(path)) {
        const auto [size, refusal] = readPictureSize(*file);
        if (size && (!assets::hidesAnother(path, *file) || isWholePicture(*file))) {
            return caches().textures[std::string(path)] =
                       std::make_shared<Texture>(Texture{std::string(path), *size, *file});
        }
        assets::reportDamaged(*file, !refusal.empty() ? refusal
                                     : size           ? "a PNG or JPEG picture cut short or spoilt"
                                                      : "not a PNG or JPEG picture");
    }
    assets::reportMiss("picture", path);
    return nullptr;
}

TexturePtr textures::find(std::string_view path) {
    return lookUp(caches().textures, path);
}

void textures::drop(std::string_view path) {
    caches().textures.erase(std::string(path));
}

void textures::dropUnused() {
    std::erase_if(caches().textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void textures::dropAll() {
    caches().textures.clear();
}

void atlases::add(std::string_view plist, std::string_view texturePath) {
    const auto known = caches().atlases.find(plist);
    if (known != caches().atlases.end() &&
        std::ranges::all_of(known->second, [](const auto& name) { return caches().frames.contains(name); })) {
        return;
    }
    // A copy with a frame outside its picture gives way to the next folder's, as a damaged file does.
    std::string source;
    while (const auto atlas = Plist::load(plist, &source)) {
        const TexturePtr texture = textures::load(texturePath.empty() ? texturePathOf(*atlas, plist) : texturePath);
        if (!texture) {
            return;
        }
        std::vector<FramePtr> frames;
        for (const Plist& entry : (*atlas)["frames"].children) {
            frames.push_back(readFrame(entry, texture));
        }
        const auto outside = std::ranges::find_if(
            frames, [&](const FramePtr& frame) { return !Rect({}, texture->size).contains(occupied(*frame)); });
        if (outside != frames.end()) {
            assets::reportDamaged(source, "the frame " + (*outside)->name + " lies outside the atlas's picture");
            continue;
        }
        std::vector<std::string> names;
        for (FramePtr& frame : frames) {
            names.push_back(frame->name);
            caches().frames.try_emplace(frame->name, std::move(frame));
        }
        caches().atlases[std::string(plist)] = std::move(names);
        return;
    }
}

FramePtr atlases::findFrame(std::string_view name) {
    return lookUp(caches().frames, name);
}

void atlases::drop(std::string_view plist) {
    for (const std::string& name : lookUp(caches().atlases, plist)) {
        dropFrame(name);
    }
}

void atlases::dropFrame(std::string_view name) {
    caches().frames.erase(std::string(name));
}

void atlases::dropUnused() {
    std::erase_if(caches().frames, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void atlases::dropAll() {
    caches().frames.clear();
}

}  // namespace tavik
