/*
 * Paints a set of frames, packs them on one sheet and writes the plist that says where each lies.
 * paintAtlas expects at least one frame. findSheet tries ever wider sheets, and packInRows places
 * the boxes anew at each try. The lists of frames, images, kept boxes and placed boxes share one
 * index, so none may be reordered alone.
 */
#include <algorithm>
#include <limits>
#include <optional>

#include "painter/Picture.h"
#include "painter/Plist.h"
#include "painter/Textured.h"

namespace tavik::painter {
namespace {

constexpr int kPadding = 2;
constexpr int kSmallestSide = 256;
constexpr int kPreferredSide = 2048;

/// Places the boxes on the narrowest sheet that is no taller than wide, and returns that sheet.
std::optional<Image> findSheet(std::vector<PixelBox>& boxes, int largestSide) {
    // The sides double from 256. A box too wide for the side makes the height the largest int,
    // which fails the test like any sheet that is too tall.
    for (int side = kSmallestSide; side <= largestSide; side *= 2) {
        if (const int height = packInRows(boxes, side); height <= side) {
            return Image(side, height);
        }
    }
    return std::nullopt;
}

std::string describeFrame(const Image& image, PixelBox kept, PixelBox placed) {
    // From the centre of the whole picture to that of the kept part, with y upwards.
    const double dx = kept.x + (kept.width - image.width()) / 2.0;
    // A picture 100 high, kept from y 10 for 60 pixels, gives (100 - 60) / 2 - 10 = 10: the kept
    // centre at 40 lies 10 above the whole one at 50.
    const double dy = (image.height() - kept.height) / 2.0 - kept.y;
    const auto pair = [](auto a, auto b) { return fmt::format("{{{},{}}}", a, b); };
    return plistEntry("frame", "string", pair(pair(placed.x, placed.y), pair(placed.width, placed.height))) +
           plistEntry("offset", "string", pair(dx, dy)) + "<key>rotated</key><false/>\n" +
           plistEntry("sourceSize", "string", pair(image.width(), image.height()));
}

}  // namespace

int packInRows(std::vector<PixelBox>& boxes, int width) {
    // Pointers are sorted, not the boxes, because callers match boxes to pictures by index.
    // Tallest first means that the first box of a row sets its height.
    std::vector<PixelBox*> order;
    order.reserve(boxes.size());
    for (PixelBox& box : boxes) {
        order.push_back(&box);
    }
    std::ranges::stable_sort(order, std::greater{}, &PixelBox::height);
    int x = kPadding, y = kPadding, bottom = kPadding;
    for (PixelBox* box : order) {
        if (box->width + 2 * kPadding > width) {
            return std::numeric_limits<int>::max();
        }
        // At width 256 two boxes of 125 share a row: the second starts at 2 + 125 + 2 = 129 and
        // ends, with padding, at exactly 256.
        if (x + box->width + kPadding > width) {
            x = kPadding;
            y = bottom;
        }
        box->x = x;
        box->y = y;
        x += box->width + kPadding;
        bottom = std::max(bottom, y + box->height + kPadding);
    }
    return bottom;
}

Textured paintAtlas(const std::vector<Entry>& frames) {
    std::vector<Image> images;
    std::vector<PixelBox> kept;
    for (const Entry& frame : frames) {
        const Image& image = images.emplace_back(paintPicture(frame));
        kept.push_back({0, 0, image.width(), image.height()});
    }
    std::vector<PixelBox> placed = kept;
    std::optional<Image> sheet = findSheet(placed, kPreferredSide);
    if (!sheet) {
        // Whole pictures did not fit the preferred size, so only their inked parts are kept and a
        // sheet up to the largest side is allowed. The offset and source size in each entry make
        // up for the trimming.
        std::ranges::transform(images, kept.begin(), &Image::inkBox);
        placed = kept;
        sheet = findSheet(placed, Image::kLargestSide);
    }
    const std::string& path = frames.front().atlas;
    if (!sheet) {
        throw ContentError(path + " is full: move some frames to another atlas");
    }
    std::string entries;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        sheet->paste(images[i].cropped(kept[i]), placed[i].x, placed[i].y);
        entries += plistEntry(frames[i].path, "dict", describeFrame(images[i], kept[i], placed[i]));
    }
    const std::string metadata =
        plistEntry("format", "integer", "2") +
        plistEntry("textureFileName", "string", escapeXml(texturePath(path).filename().string()));
    return {plistDocument(plistEntry("frames", "dict", entries) + plistEntry("metadata", "dict", metadata)), *sheet};
}

}  // namespace tavik::painter
