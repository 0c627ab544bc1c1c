/*
 * Draws text from fonts whose characters are rectangles of one shared picture, described in a text
 * file. A request goes to loadFont, which answers from a lasting table or has readFont try the
 * copies of the file, with parseFont reading and checking each. setString turns the text into
 * picture and target rectangles once, and draw only replays them. bitmapLabel makes no label
 * without a font, and the methods count on that, since they use m_font unchecked.
 */
#include <algorithm>
#include <bit>
#include <charconv>
#include <map>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Lasting.h"

namespace tavik {

struct BitmapFont {
    struct Glyph {
        Rect source;
        Point offset;  // right and down from the pen
        int advance = 0;
    };

    TexturePtr texture;
    int lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

namespace {

using FontPtr = std::shared_ptr<const BitmapFont>;

// The value of `key=value` or `key="value"` in a line of a font file.
std::string_view field(std::string_view line, const std::string& key) {
    // The space before the key keeps a short key from matching the end of a longer one, as
    // "offset" would in "xoffset=3".
    const auto found = line.find(' ' + key + '=');
    if (found == line.npos) {
        return {};
    }
    // The 2 skips the space and the equals sign: in "char id=65 x=2" the key "id" is found at 4,
    // and the value starts at 4 + 2 + 2 = 8.
    const std::string_view rest = line.substr(found + key.size() + 2);
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
}

int number(std::string_view line, const std::string& key) {
    const std::string_view text = field(line, key);
    // A missing field or one that is not a number leaves this 0, because from_chars writes nothing
    // when it fails.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Null, with the reason, when the text is no font whose page can be had, or a glyph lies outside the page.
FontPtr parseFont(std::string_view path, const std::string& text, std::string& refusal) {
    BitmapFont font;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            font.lineHeight = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            // All glyphs share one picture, so a further page line replaces the one before.
            font.texture = textures::load(assets::beside(path, field(line, "file")));
        } else if (line.starts_with("char ")) {
            font.glyphs[static_cast<char32_t>(number(line, "id"))] = {
                {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
                {number(line, "xoffset"), number(line, "yoffset")},
                number(line, "xadvance")};
        }
    }
    if (!font.texture || font.glyphs.empty()) {
        refusal = "not a font with a picture and glyphs";
        return nullptr;
    }
    // This waits until the whole text is read, as the picture's size has to be known whatever the
    // order of the lines.
    for (const auto& [character, glyph] : font.glyphs) {
        if (!Rect({}, font.texture->size).contains(glyph.source)) {
            refusal = "the glyph of character " + std::to_string(character) + " lies outside the font's picture";
            return nullptr;
        }
    }
    return std::make_shared<BitmapFont>(std::move(font));
}

// A damaged copy gives way to the next folder's.
FontPtr readFont(std::string_view path) {
    bool found = false;
    while (const auto file = assets::find(path)) {
        found = true;
        if (const auto text = assets::readFile(*file)) {
            std::string refusal;
            if (FontPtr font = parseFont(path, *text, refusal)) {
                return font;
            }
            assets::reportDamaged(*file, refusal);
        }
    }
    // Copies that were found but refused have been reported already, so only a path without any
    // copy counts as a miss.
    if (!found) {
        assets::reportMiss("file", path);
    }
    return nullptr;
}

FontPtr loadFont(std::string_view path) {
    // The reference is to the table's own slot. A failed load leaves null there, so the next
    // request tries the files again.
    FontPtr& font = lasting<std::map<std::string, FontPtr>>()[std::string(path)];
    if (!font) {
        font = readFont(path);
    }
    return font;
}

// Lenient: broken UTF-8 gives code points that no font has.
std::u32string codePoints(std::string_view text) {
    std::u32string result;
    for (const unsigned char byte : text) {
        // The leading one bits tell the bytes apart: none for ASCII, one for a continuation byte,
        // more for the first byte of a sequence. C3 A9 gives 3 from the first byte, then 3 << 6 |
        // 0x29 = 0xE9.
        const int leadingOnes = std::countl_one(byte);
        // A continuation byte at the very start has nothing to extend and becomes a code point of
        // its own.
        if (leadingOnes == 1 && !result.empty()) {
            result.back() = result.back() << 6 | (byte & 0x3F);
        } else {
            result.push_back(byte & (0xFF >> leadingOnes));
        }
    }
    return result;
}

}  // namespace

BitmapLabel::BitmapLabel(std::string_view text, FontPtr font) : m_font(std::move(font)) {
    setString(text);
}

void BitmapLabel::setString(std::string_view text) {
    m_text = std::string(text);
    m_glyphs.clear();
    const float lineHeight = static_cast<float>(m_font->lineHeight);
    // Two newlines make three lines, and an empty text is still one line high.
    const float height = lineHeight * static_cast<float>(std::ranges::count(m_text, '\n') + 1);
    float width = 0;
    // y grows upwards, so the pen starts at the top edge and each newline lowers it.
    Point pen{0, height};
    for (const char32_t character : codePoints(m_text)) {
        if (character == '\n') {
            // A character without a glyph matches neither branch and takes up no room.
            pen = {0, pen.y - lineHeight};
        } else if (const auto found = m_font->glyphs.find(character); found != m_font->glyphs.end()) {
            const auto& [source, offset, advance] = found->second;
            // The offset counts down from the pen but the area needs its bottom edge: with the pen
            // at 20, an offset of 3 and a height of 10, the glyph spans 7 to 17.
            m_glyphs.push_back({source, {{pen.x + offset.x, pen.y - offset.y - source.size.height}, source.size}});
            pen.x += static_cast<float>(advance);
            width = std::max(width, pen.x);
        }
    }
    setContentSize({width, height});
}

void BitmapLabel::draw(Canvas& canvas) {
    for (const auto& [source, area] : m_glyphs) {
        canvas.picture(m_font->texture, source, area, {getColour(), getOpacity()});
    }
}

BitmapLabel* bitmapLabel(std::string_view text, std::string_view fontPath) {
    const FontPtr font = loadFont(fontPath);
    return font ? make<BitmapLabel>(text, font) : nullptr;
}

}  // namespace tavik
