#pragma once

#include <string>
#include <vector>

#include "painter/Catalogue.h"
#include "painter/Image.h"

namespace tavik::painter {

/// A file that describes something, and the picture it refers to.
struct Textured {
    std::string description;
    Image texture;
};

/// Packs the frames of one atlas. Their transparent margins are trimmed only if the atlas would be large.
Textured paintAtlas(const std::vector<Entry>& frames);
Textured paintFont(const Entry& entry);
Textured paintParticles(const Entry& entry);

/// Places boxes in rows, tallest first, on a sheet of that width, and returns the height they take.
int packInRows(std::vector<PixelBox>& boxes, int width);

}  // namespace tavik::painter
