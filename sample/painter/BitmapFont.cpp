/*
 * Draws a font's characters in gilded lettering on one sheet and writes the matching BMFont text
 * description. packInRows, shared with the atlas, places the cells without reordering them, so
 * cell i always belongs to character i.
 */
#include <fmt/format.h>
#include <glib.h>

#include "painter/Lettering.h"
#include "painter/Textured.h"

namespace tavik::painter {

Textured paintFont(const Entry& entry) {
    constexpr int kSheetWidth = 512;
    const Layer& layer = entry.layers.front();
    layer.allowOnly("chars");
    const int height = static_cast<int>(toNumber(entry.size));
    const double size = height * 0.88;
    const int margin = 2 + height / 10;  // room for the outline, which overlaps the neighbours'
    const auto characters = splitGlyphs(layer.word("chars", "0123456789+-x/%.,: "));

    std::vector<PixelBox> cells;
    cells.reserve(characters.size());
    for (const std::string& character : characters) {
        // The margin is added on both sides, since an outline reaches beyond the measured text.
        cells.push_back({0, 0, static_cast<int>(std::ceil(textWidth(character, size))) + 2 * margin, height});
    }
    const Image sheet(kSheetWidth, packInRows(cells, kSheetWidth));
    Canvas canvas(sheet);
    std::string description = fmt::format(
        "info face=\"Tavik\" size={0}\ncommon lineHeight={0} base={1} scaleW={2} scaleH={3} pages=1 packed=0\n"
        "page id=0 file=\"{4}\"\nchars count={5}\n",
        height, height * 4 / 5, sheet.width(), sheet.height(), texturePath(entry.path).filename().string(),
        cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto [x, y, width, _] = cells[i];
        drawText(canvas, characters[i], {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height},
                 {.colour = layer.tint(kGold), .size = size, .gilded = true});
        // The negative xoffset and the shorter xadvance take the margins out again. At height 40
        // the margin is 2 + 4 = 6, so a character 20 wide has a cell of 32 and still advances by
        // 32 - 12 = 20.
        description +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset=0 xadvance={} page=0 chnl=15\n",
                        g_utf8_get_char(characters[i].c_str()), x, y, width, height, -margin, width - 2 * margin);
    }
    return {description, sheet};
}

}  // namespace tavik::painter
