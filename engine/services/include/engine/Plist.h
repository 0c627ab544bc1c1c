#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

// One value of a property list: a dictionary or array with children, or a text.
struct Plist {
    std::string key;
    std::string text;
    std::vector<Plist> children;

    // A missing key gives an empty value, whose number is 0.
    const Plist& operator[](std::string_view childKey) const;
    float number() const;
    // The numbers of a text such as "{{2,4},{80,80}}", padded with zeros to `count`.
    std::vector<float> numbers(std::size_t count) const;

    // `source`, when given, is told which copy was read.
    static std::optional<Plist> load(std::string_view assetName, std::string* source = nullptr);
};

}  // namespace tavik
