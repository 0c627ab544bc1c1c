/*
 * Turns catalogue text into entries, each for one file or one atlas frame. parseCatalogue sends
 * every source down a chain: logicalLines joins continuation lines, expandBraces copies a line for
 * the items in its braces, parseEntry sorts the words of a copy into layers, and expandFrames
 * multiplies an animated entry. Errors are gathered line by line with their place, and names are
 * compared only after that. The Layer methods read options back as text, numbers or colours, with
 * a default for a missing key.
 */
#include "painter/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace tavik::painter {
namespace {

constexpr int kLargestFamily = 2000;

struct Line {
    std::string place;
    std::string text;
};

// A line that starts with + continues the one before, even across blank lines and comments. It
// keeps its +, which parseEntry takes as the start of a new layer when it stands as a word of its
// own. Errors carry the place of the first part.
std::vector<Line> logicalLines(const Source& source) {
    std::vector<Line> lines;
    std::size_t number = 0;
    for (const std::string& raw : split(source.text, '\n')) {
        ++number;
        const std::string text{trim(raw)};
        if (text.starts_with('+') && !lines.empty()) {
            lines.back().text += ' ' + text;
        } else if (!text.empty() && !text.starts_with('#')) {
            lines.push_back({source.place(number), text});
        }
    }
    return lines;
}

int familySize(double count) {
    // Tested as a double, before the cast, so a huge count cannot overflow the int. A fraction is
    // cut off: 2.5 gives 2.
    if (count < 1 || count > kLargestFamily) {
        throw ContentError(fmt::format("a family has 1 to {} members", kLargestFamily));
    }
    return static_cast<int>(count);
}

// Numbers around two dots make a range; anything else is a list. A | anywhere replaces the comma
// as separator, so items can hold commas: a,b|c gives "a,b" and "c".
std::vector<std::string> braceItems(const std::string& body) {
    const auto dots = body.find("..");
    if (dots == body.npos || body.find_first_not_of("-.0123456789") != body.npos) {
        return split(body, body.find('|') == body.npos ? ',' : '|');
    }
    const double first = toNumber(body.substr(0, dots));
    const double span = toNumber(body.substr(dots + 2)) - first;
    // A leading zero sets the width: 08..11 has two digits before the dots and gives 08, 09, 10,
    // 11. Ranges may also run down: 3..1 has a span of -2 and a count of 3, and gives 3, 2, 1.
    const std::size_t digits = body.starts_with('0') ? dots : 1;
    const int count = familySize(std::abs(span) + 1);
    std::vector<std::string> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        items.push_back(fmt::format("{:0{}}", static_cast<long>(first) + (span < 0 ? -i : i), digits));
    }
    return items;
}

// Several braces advance in step and do not multiply: a{1..2}_{x,y} gives a1_x and a2_y, so their
// item counts must agree. Quotes are not read yet, so braces in a caption expand too.
std::vector<std::string> expandBraces(const std::string& line) {
    std::vector<std::string> copies(1);
    std::size_t done = 0;
    for (auto open = line.find('{'); open != line.npos; open = line.find('{', done)) {
        const auto close = line.find('}', open);
        if (close == line.npos) {
            throw ContentError("a brace is not closed");
        }
        const auto items = braceItems(line.substr(open + 1, close - open - 1));
        // Zero only at the first brace, as done later stands past a closing one. That brace sets
        // the number of copies; a line without braces keeps the single one.
        if (done == 0) {
            copies.resize(items.size());
        } else if (items.size() != copies.size()) {
            throw ContentError(fmt::format("braces of {} and of {} items", copies.size(), items.size()));
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            copies[i] += line.substr(done, open - done) + items[i];
        }
        done = close + 1;
    }
    for (std::string& copy : copies) {
        copy += line.substr(done);
    }
    return copies;
}

/// Splits at blanks outside quotes. A caption keeps its opening quote as its mark.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            // A quote that opens inside a word is dropped, so title="two words" becomes the one
            // word title=two words.
            words.back() += quoted && words.back().empty() ? "\"" : "";
        } else if (quoted && c == '\\' && i + 1 < line.size()) {
            const char escaped = line[++i];
            words.back() += escaped == 'n' ? '\n' : escaped;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    if (quoted) {
        throw ContentError("a quote is not closed");
    }
    // Runs of blanks leave empty words. An empty caption survives, since its word still holds the
    // quote mark.
    std::erase(words, "");
    return words;
}

// The order of the tests decides what a word means. The first is the style whatever it looks like,
// a caption may contain =, and rim=#ff0000 is an option and not the layer's own colour.
void addWord(Layer& layer, const std::string& word) {
    if (layer.style.empty()) {
        layer.style = word;
    } else if (word.starts_with('"')) {
        layer.caption = word.substr(1);
    } else if (const auto equals = word.find('='); equals != word.npos) {
        layer.options[word.substr(0, equals)] = word.substr(equals + 1);
    } else if (const auto colour = parseColour(word)) {
        layer.colour = colour;
    } else if (std::ranges::any_of(word, [](unsigned char c) { return c > 0x7f; })) {
        layer.glyph += word;
    } else {
        layer.options[word];
    }
}

Entry parseEntry(const std::string& place, const std::string& line) {
    const auto words = splitWords(line);
    if (words.size() < 3) {
        throw ContentError("a line needs a path, a size and a style");
    }
    if (words[0].starts_with('/') || words[0].find("..") != std::string::npos) {
        throw ContentError("a path must stay inside the pack");
    }
    // The recipe leaves out the place and the original spacing, so moving a line or realigning its
    // words does not change it.
    Entry entry{place, fmt::format("{}", fmt::join(words, "\t")), "", words[0], words[1], {Layer{}}};
    if (const auto colon = words[0].find(':'); colon != std::string::npos) {
        entry.atlas = words[0].substr(0, colon);
        entry.path = words[0].substr(colon + 1);
    }
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        if (*word == "+") {
            entry.layers.emplace_back();
        } else {
            addWord(entry.layers.back(), *word);
        }
    }
    return entry;
}

// walk_##.png with frames=4 gives walk_01.png to walk_04.png, at phases 0, 0.25, 0.5 and 0.75. The
// first layer with frames= sets the count and the first number, but every layer gets the phase.
std::vector<Entry> expandFrames(const Entry& entry) {
    const auto animated = std::ranges::find_if(entry.layers, [](const Layer& layer) { return layer.has("frames"); });
    if (animated == entry.layers.end()) {
        return {entry};
    }
    const auto mark = entry.path.find('#');
    if (mark == std::string::npos) {
        throw ContentError("frames= needs a # in the name");
    }
    const std::size_t digits = entry.path.rfind('#') - mark + 1;
    const int count = familySize(animated->number("frames", 1));
    const int first = static_cast<int>(animated->number("first", 1));
    std::vector<Entry> frames;
    for (int i = 0; i < count; ++i) {
        Entry& frame = frames.emplace_back(entry);
        frame.path.replace(mark, digits, fmt::format("{:0{}}", first + i, digits));
        // The recipe still holds the # marks, so without this number all the frames would share
        // one recipe.
        frame.recipe += fmt::format("\t{}", i);
        for (Layer& layer : frame.layers) {
            layer.phase = static_cast<double>(i) / count;
        }
    }
    return frames;
}

// Frame names share one space across all atlases, so two atlases cannot both define the same
// frame. The prefix keeps a frame apart from a file of the same name.
void refuseDuplicates(const std::vector<Entry>& entries) {
    Definitions names;
    std::set<std::string> atlases;
    const auto addFile = [&names](const std::string& path, const std::string& place) {
        names.add(path, place);
        if (path.ends_with(".plist") || path.ends_with(".fnt")) {
            names.add(texturePath(path), place);
        }
    };
    for (const Entry& entry : entries) {
        if (entry.atlas.empty()) {
            addFile(entry.path, entry.place);
            continue;
        }
        names.add("frame " + entry.path, entry.place);
        // Many frames name the same atlas, which must count as one definition.
        if (atlases.insert(entry.atlas).second) {
            addFile(entry.atlas, entry.place);
        }
    }
    names.refuseDuplicates();
}

}  // namespace

// A flag is present with an empty value, so it gives an empty string and not the default.
std::string Layer::word(const std::string& key, const std::string& otherwise) const {
    return has(key) ? options.at(key) : otherwise;
}

double Layer::number(const std::string& key, double otherwise) const {
    return has(key) ? toNumber(options.at(key)) : otherwise;
}

Colour Layer::colourOf(const std::string& key, Colour otherwise) const {
    // The default stands in only for a missing key; a value that is present but unreadable throws.
    const auto named = has(key) ? parseColour(word(key)) : otherwise;
    if (!named) {
        throw ContentError(fmt::format("'{}' is not a colour", word(key)));
    }
    return *named;
}

void Layer::allowOnly(const std::string& known) const {
    const auto keys = split(known, ' ');
    for (const auto& [key, value] : options) {
        if (std::ranges::find(keys, key) == keys.end()) {
            throw ContentError(fmt::format("style {} does not know '{}' (it knows: {})", style, key, trim(known)));
        }
    }
}

std::vector<Entry> parseCatalogue(const std::vector<Source>& sources) {
    std::vector<Entry> entries;
    std::vector<std::string> problems;
    for (const Source& source : sources) {
        for (const Line& line : logicalLines(source)) {
            try {
                for (const std::string& member : expandBraces(line.text)) {
                    std::ranges::move(expandFrames(parseEntry(line.place, member)), std::back_inserter(entries));
                }
            } catch (const ContentError& error) {
                problems.push_back(line.place + ": " + error.what());
            }
        }
    }
    // A line that failed halfway may have left some of its members in entries, so this must come
    // before the list is used.
    refuse(problems);
    refuseDuplicates(entries);
    return entries;
}

std::filesystem::path texturePath(const std::string& path) {
    return std::filesystem::path(path).replace_extension(".png");
}

}  // namespace tavik::painter
