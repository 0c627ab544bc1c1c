#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "painter/Colour.h"
#include "painter/Source.h"

namespace tavik::painter {

/// A style with what the catalogue says about it.
struct Layer {
    std::string style;
    std::string glyph;
    std::string caption;
    std::optional<Colour> colour;
    /// Every key=value, and every flag with an empty value.
    std::map<std::string, std::string> options;
    /// How far an animation has run, from 0 up to 1. A still picture shows it in full swing.
    double phase = 0.4;

    bool has(const std::string& key) const { return options.contains(key); }
    std::string word(const std::string& key, const std::string& otherwise = {}) const;
    double number(const std::string& key, double otherwise) const;
    Colour colourOf(const std::string& key, Colour otherwise) const;
    Colour tint(Colour otherwise) const { return colour.value_or(otherwise); }
    double seed() const { return number("seed", 1); }
    /// Throws if a flag or key is not among the blank-separated `known` ones.
    void allowOnly(const std::string& known) const;
};

/// One file, or one frame of an atlas.
struct Entry {
    std::string place;
    /// The line it came from with its patterns filled in: all that decides how it turns out.
    std::string recipe;
    /// Empty unless `path` names a frame.
    std::string atlas;
    std::string path;
    std::string size;
    std::vector<Layer> layers;
};

/// The entries of all the `.art` fragments. Refuses malformed lines and names defined twice.
std::vector<Entry> parseCatalogue(const std::vector<Source>& sources);

/// The picture that goes with an atlas, a bitmap font or a particle file.
std::filesystem::path texturePath(const std::string& path);

}  // namespace tavik::painter
