/*
 * Paints the chosen entries as small labelled cells and lays them out on one sheet. shows picks
 * the entries, paintCell draws each with its name, and packInRows works on the list of cell sizes.
 * Cells and boxes are matched by index, so both lists must keep the same order.
 */
#include "painter/ContactSheet.h"

#include <glib.h>

#include "painter/Lettering.h"
#include "painter/Picture.h"
#include "painter/Textured.h"

namespace tavik::painter {
namespace {

constexpr int kSheetWidth = 1600;
constexpr double kLargestSide = 388;
constexpr int kNarrowestCell = 90;
constexpr int kNameHeight = 18;

// The extension test leaves out entries that are not pictures, such as a .plist. The pattern may
// match anywhere in a text unless it is anchored.
bool shows(const Entry& entry, const std::string& pattern) {
    const auto matches = [&pattern](const std::string& text) {
        return g_regex_match_simple(pattern.c_str(), text.c_str(), {}, {});
    };
    return (entry.path.ends_with(".png") || entry.path.ends_with(".jpg")) &&
           (matches(entry.path) || matches(entry.atlas) || matches(entry.place));
}

Image paintCell(const Entry& entry) {
    Image picture = paintPicture(entry);
    if (const int side = std::max(picture.width(), picture.height()); side > kLargestSide) {
        // A picture 776 wide is scaled by 0.5. The limit is a double, so the division keeps its
        // fraction.
        picture = picture.scaled(kLargestSide / side);
    }
    // A tiny picture still gets a cell 96 wide, to leave room for its name.
    Image cell(std::max(picture.width(), kNarrowestCell) + 6, picture.height() + kNameHeight + 4);
    cell.paste(picture, (cell.width() - picture.width()) / 2, 0);
    Canvas canvas(cell);
    drawText(canvas, std::filesystem::path(entry.path).filename(),
             {0, 1.0 * picture.height(), canvas.box().w, kNameHeight}, {.size = 13, .outlined = false});
    return cell;
}

}  // namespace

Image paintContactSheet(const std::vector<Entry>& entries, const std::string& pattern) {
    std::vector<Image> cells;
    std::vector<PixelBox> boxes;
    for (const Entry& entry : entries) {
        if (shows(entry, pattern)) {
            const Image& cell = cells.emplace_back(paintCell(entry));
            boxes.push_back({0, 0, cell.width(), cell.height()});
        }
    }
    const int height = packInRows(boxes, kSheetWidth);
    // Tested before the sheet is made, to give a message that fits the pattern instead of the size
    // error from Image.
    if (cells.empty() || height > Image::kLargestSide) {
        throw ContentError(cells.empty() ? "no picture matches" : "too many pictures match for one sheet");
    }
    Image sheet(kSheetWidth, height);
    Canvas canvas(sheet);
    canvas.rectangle(canvas.box()).fill(rgb(0x3c4450));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        sheet.paste(cells[i], boxes[i].x, boxes[i].y);
    }
    return sheet;
}

}  // namespace tavik::painter
