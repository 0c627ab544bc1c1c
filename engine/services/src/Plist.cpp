/*
 * Turns a property list into a tree of Plist nodes and reads values out of it. The XML parser
 * drives PlistReader, which keeps the open containers on a stack and hands each to its parent when
 * it closes; load() then takes the finished root.
 */
#include "engine/Plist.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/Xml.h"

namespace tavik {
namespace {

class PlistReader : public XmlHandler {
public:
    void startElement(std::string_view name, const XmlAttributes&) override {
        m_text.clear();
        if (isContainer(name)) {
            // The container takes the pending key with it, so that its first child does not
            // inherit that key.
            m_open.push_back({.key = std::exchange(m_key, {})});
        }
    }

    void textHandler(std::string_view text) override { m_text += text; }

    void endElement(std::string_view name) override {
        if (name == "key") {
            m_key = m_text;
        } else if (isContainer(name)) {
            Plist closed = std::move(m_open.back());
            m_open.pop_back();
            m_open.back().children.push_back(std::move(closed));
        } else if (name != "plist") {
            // Array items have no key before them and get an empty one. `<false/>` has empty text,
            // which number() reads as 0.
            m_open.back().children.push_back({.key = std::exchange(m_key, {}), .text = name == "true" ? "1" : m_text});
        }
    }

    Plist takeRoot() { return m_open.front().children.empty() ? Plist{} : std::move(m_open.front().children.front()); }

private:
    static bool isContainer(std::string_view name) { return name == "dict" || name == "array"; }

    // The bottom entry stands for the document, so that the outermost value has a parent too.
    std::vector<Plist> m_open{1};
    std::string m_key;
    std::string m_text;
};

}  // namespace

const Plist& Plist::operator[](std::string_view childKey) const {
    static const Plist nothing;
    for (const Plist& child : children) {
        if (child.key == childKey) {
            return child;
        }
    }
    // A shared empty node, so lookups can be chained through keys that are absent.
    return nothing;
}

float Plist::number() const {
    return numbers(1).front();
}

std::vector<float> Plist::numbers(std::size_t count) const {
    std::vector<float> values;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error == std::errc() && std::isfinite(value)) {
            values.push_back(value);
        }
        // Skips whatever is not a number: "{{2,3},{4,5}}" gives 2, 3, 4, 5.
        at = next > at ? next : at + 1;
    }
    // Pads with zeros or drops the surplus, so number() has a front() even for empty text.
    values.resize(count);
    return values;
}

std::optional<Plist> Plist::load(std::string_view assetName, std::string* source) {
    PlistReader reader;
    if (!parseXmlAsset(assetName, reader, source)) {
        return {};
    }
    return reader.takeRoot();
}

}  // namespace tavik
