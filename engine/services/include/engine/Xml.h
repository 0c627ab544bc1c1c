#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

struct XmlAttribute {
    std::string name;
    std::string value;
};
// In document order.
using XmlAttributes = std::vector<XmlAttribute>;

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void startElement(std::string_view /*name*/, const XmlAttributes& /*attributes*/) {}
    virtual void endElement(std::string_view /*name*/) {}
    // One run of character data may come in several pieces.
    virtual void textHandler(std::string_view /*text*/) {}
};

// Both give false, after a log line that names the source, when it is missing or damaged. Events before an error
// stay delivered.
// `source`, when given, is set to the path of the copy whose events are delivered before the first of them.
bool parseXmlAsset(std::string_view assetName, XmlHandler& handler, std::string* source = nullptr);
bool parseXml(std::string_view document, XmlHandler& handler, std::string_view sourceName = "XML text");

}  // namespace tavik
