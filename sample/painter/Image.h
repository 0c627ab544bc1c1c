#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tavik::painter {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory. Copies share their pixels.
class Image {
public:
    static constexpr int kLargestSide = 4096;

    /// Premultiplied, in the order that Cairo keeps on a little-endian machine.
    struct Pixel {
        std::uint8_t b, g, r, a;
    };

    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return m_surface.get(); }
    std::span<Pixel> pixels() const;

    /// The smallest box around all that is not transparent; one pixel if nothing is.
    PixelBox inkBox() const;
    Image cropped(PixelBox box) const;
    /// Scaled smoothly, and with its edges made crisp again if it grew.
    Image scaled(double factor) const;
    void paste(const Image& other, int x, int y);
    /// Scales the colourfulness and the brightness; 1 leaves either as it is.
    void tone(double saturation, double brightness);

    std::string png() const;
    std::string jpeg() const;

private:
    Image steepened(int reach) const;

    std::shared_ptr<cairo_surface_t> m_surface;
};

}  // namespace tavik::painter
