#include "Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Assets.h"
#include "engine/Desktop.h"

namespace tavik {
namespace {

constexpr int kBytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void premultiply(std::uint8_t* pixel, const std::uint8_t* end) {
    for (; pixel != end; pixel += kBytesPerPixel) {
        if (const unsigned alpha = pixel[3]; alpha < 255) {
            pixel[0] = static_cast<std::uint8_t>(pixel[0] * alpha / 255);
            pixel[1] = static_cast<std::uint8_t>(pixel[1] * alpha / 255);
            pixel[2] = static_cast<std::uint8_t>(pixel[2] * alpha / 255);
        }
    }
}

}  // namespace

void startDecoding() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The first error of the process makes the slot that keeps each thread's last error. Until that slot is there,
    // threads that fail share one message, and two that fail at once corrupt the heap: so it is made here.
    SDL_ClearError();
}

Image decodePicture(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    // Every picture is converted, also one already in the wanted format: SDL shares one record of each pixel format
    // between the surfaces of all threads, so it is read only by SDL itself, under its own locks.
    if (surface) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        assets::reportDamaged(path, SDL_GetError());
        return {};
    }
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    Image image{surface->w, surface->h, {first, first + std::ptrdiff_t{surface->pitch} * surface->h}};
    premultiply(image.pixels.data(), image.pixels.data() + image.pixels.size());
    return image;
}

Image decodeTexture(const Texture& texture) {
    Image image = decodePicture(texture.file);
    // The damaged copy is passed over from now on, so each look-up gives the next folder's.
    for (auto next = assets::find(texture.name); image.pixels.empty() && next && *next != texture.file;
         next = assets::find(texture.name)) {
        image = decodePicture(*next);
    }
    return image;
}

void forgetDecoding() {
    SDL_TLSCleanup();
}

bool savePng(const Image& image, const std::string& path) {
    auto pixels = image.pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                             image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace tavik
