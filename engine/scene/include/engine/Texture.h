#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace tavik {

// Premultiplied RGBA, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Pixels for the renderer. A file is decoded only when it is first drawn.
struct Texture {
    std::string name;
    Size size;
    std::string file;
    // For a texture without a file; the renderer takes it.
    mutable Image image;
    // The renderer's copy, which goes with the texture.
    mutable std::shared_ptr<void> uploaded;
};
using TexturePtr = std::shared_ptr<const Texture>;

// A picture inside an atlas.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    Rect rect;  // from the texture's top-left corner
    bool rotated = false;
    Point offset;  // of a trimmed picture's centre from the untrimmed one's
    Size size;     // untrimmed
};
using FramePtr = std::shared_ptr<const SpriteFrame>;

// What is dropped from either cache lives on while a sprite shows it.
namespace textures {
// Null, reported as a miss, when the picture is missing or damaged.
TexturePtr load(std::string_view path);
// A silent probe of the cache.
TexturePtr find(std::string_view path);
void drop(std::string_view path);
void dropUnused();
void dropAll();
}  // namespace textures

// Frames share one name space across all atlases.
namespace atlases {
// Without a texture path, the one the atlas names, or else the atlas's own name with ".png".
void add(std::string_view plist, std::string_view texturePath = {});
// A silent probe.
FramePtr findFrame(std::string_view name);
void drop(std::string_view plist);
void dropFrame(std::string_view name);
void dropUnused();
void dropAll();
}  // namespace atlases

}  // namespace tavik
