#include "Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Desktop.h"
#include "engine/Log.h"

namespace tavik {
namespace {

constexpr int kBytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Image decodePicture(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    const Surface argb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                       SDL_FreeSurface);
    if (!argb) {
        logLine("damaged file ", path, ": ", SDL_GetError());
        return {};
    }
    Image image{argb->w, argb->h, std::vector<std::uint8_t>(std::size_t{kBytesPerPixel} * argb->w * argb->h)};
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
    SDL_ConvertPixels(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.pixels.data(), argb->w * kBytesPerPixel);
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    auto pixels = image.pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                             image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace tavik
