/*
 * Holds a picture in a cairo surface and crops, scales, tones and encodes it. Cairo draws on the
 * same memory that pixels() exposes, with colours already multiplied by the opacity, so no channel
 * may exceed its pixel's alpha. steepened and tone cap their results for that reason, and png
 * divides the opacity out again. Operations that change the size return a new image, while paste
 * and tone work in place.
 */
#include "painter/Image.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "painter/Source.h"

namespace tavik::painter {

// Cairo stores a pixel as a 32-bit number in native order. Little-endian puts its bytes in the
// order blue, green, red, alpha, which both encoders below are told to expect.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int kJpegQuality = 92;
// Lets loops treat the three colours alike and leave alpha out.
constexpr std::uint8_t Image::Pixel::*kColourChannels[] = {&Image::Pixel::r, &Image::Pixel::g, &Image::Pixel::b};

}  // namespace

Image::Image(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw ContentError(fmt::format("a picture cannot be {}x{}", width, height));
    }
    m_surface = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

// The flush completes pending drawing before the bytes are read. Four bytes a pixel need no
// padding at the row ends, so one span covers the picture and y * width + x finds a pixel.
std::span<Image::Pixel> Image::pixels() const {
    cairo_surface_flush(surface());
    cairo_surface_mark_dirty(surface());
    return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width() * height())};
}

PixelBox Image::inkBox() const {
    const int columns = width();
    int left = columns, right = -1, top = height(), bottom = -1, index = 0;
    for (const Pixel& pixel : pixels()) {
        if (pixel.a != 0) {
            left = std::min(left, index % columns);
            right = std::max(right, index % columns);
            // Pixels come row by row, so the latest one with ink is in the lowest row so far.
            bottom = index / columns;
            top = std::min(top, bottom);
        }
        ++index;
    }
    // An empty picture gives one pixel, since an image cannot have a side of 0. Both edges are
    // inclusive: ink from column 3 to 5 is 3 wide.
    return right < 0 ? PixelBox{0, 0, 1, 1} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

// Parts of the box that lie outside this image stay transparent.
Image Image::cropped(PixelBox box) const {
    Image part(box.width, box.height);
    part.paste(*this, -box.x, -box.y);
    return part;
}

Image Image::scaled(double factor) const {
    // Rounded up, so no edge is cut off and a small side does not shrink to 0.
    const auto grown = [factor](int side) { return static_cast<int>(std::ceil(side * factor)); };
    Image result(grown(width()), grown(height()));
    cairo_t* cr = cairo_create(result.surface());
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, surface(), 0, 0);
    // The filter belongs to the source pattern, so it can only be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), factor > 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return factor > 1.4 ? result.steepened(static_cast<int>(std::lround(factor))) : result;
}

// Pushes each value towards the nearer extreme of its neighbourhood: soft edges tighten, gradients stay.
Image Image::steepened(int reach) const {
    // Results go to a second image, because each pixel needs its neighbours as they were. At the
    // border the coordinates are clamped, which repeats the edge pixels.
    const int columns = width(), rows = height();
    Image result(columns, rows);
    const auto from = pixels();
    const auto to = result.pixels();
    const auto steepen = [&](int x, int y, std::uint8_t Pixel::*channel) {
        int low = 255, high = 0;
        for (const int dy : {-reach, 0, reach}) {
            for (const int dx : {-reach, 0, reach}) {
                const int near =
                    from[std::clamp(y + dy, 0, rows - 1) * columns + std::clamp(x + dx, 0, columns - 1)].*channel;
                low = std::min(low, near);
                high = std::max(high, near);
            }
        }
        // With a low of 0 and a high of 200, a value of 150 has t = 0.75 and becomes 169, while
        // 100 stays in the middle. In a flat area the divisor is 1 instead of 0 and the value
        // stays.
        const double t = (from[y * columns + x].*channel - low) / std::max(1.0, 1.0 * high - low);
        return static_cast<std::uint8_t>(std::lround(low + (high - low) * t * t * (3 - 2 * t)));
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            Pixel& pixel = to[y * columns + x];
            pixel.a = steepen(x, y, &Pixel::a);
            for (const auto channel : kColourChannels) {
                // Alpha has to be done first, as it limits the colours.
                pixel.*channel = std::min(pixel.a, steepen(x, y, channel));
            }
        }
    }
    return result;
}

void Image::paste(const Image& other, int x, int y) {
    cairo_t* cr = cairo_create(surface());
    cairo_set_source_surface(cr, other.surface(), x, y);
    cairo_paint(cr);
    cairo_destroy(cr);
}

void Image::tone(double saturation, double brightness) {
    for (Pixel& pixel : pixels()) {
        const double grey = 0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b;
        for (const auto channel : kColourChannels) {
            // A saturation of 0 gives the grey and 1 keeps the colour.
            const double value = std::lerp(grey, pixel.*channel, saturation) * brightness;
            pixel.*channel = static_cast<std::uint8_t>(std::min<double>(value, pixel.a));
        }
    }
}

// PNG wants colours without the opacity in them. A channel of 64 at alpha 128 becomes (64 * 255 +
// 64) / 128 = 128. Alpha 0 would divide by zero, and 255 needs no change. The work is done on a
// copy, so the image stays as it is.
std::string Image::png() const {
    const auto premultiplied = pixels();
    std::vector<Pixel> straight(premultiplied.begin(), premultiplied.end());
    for (Pixel& pixel : straight) {
        if (pixel.a != 0 && pixel.a != 255) {
            for (const auto channel : kColourChannels) {
                pixel.*channel =
                    static_cast<std::uint8_t>(std::min(255, (pixel.*channel * 255 + pixel.a / 2) / pixel.a));
            }
        }
    }
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(width());
    header.height = static_cast<png_uint_32>(height());
    header.format = PNG_FORMAT_BGRA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // First an upper bound for the buffer, then the length that was really written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    bytes.resize(size);
    return bytes;
}

// The fourth byte is ignored, so transparent parts come out as if they lay on black.
std::string Image::jpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(width());
    encoder.image_height = static_cast<JDIMENSION>(height());
    encoder.input_components = sizeof(Pixel);
    encoder.in_color_space = JCS_EXT_BGRX;
    // Needs the input colour space and resets the other settings, so quality and sampling must
    // follow it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    // Full colour resolution keeps thin gold lines on red clean.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    const auto all = pixels();
    while (encoder.next_scanline < encoder.image_height) {
        auto* row = reinterpret_cast<JSAMPROW>(&all[encoder.next_scanline * encoder.image_width]);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The library may move the buffer as it grows, so pointer and size are final only after the
    // finish. The buffer is the caller's to free, even if making the string throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {buffer, buffer + size};
}

}  // namespace tavik::painter
