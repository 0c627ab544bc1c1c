#include "engine/Xml.h"

#include <expat.h>

#include <memory>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace tavik {
namespace {

void onStart(void* handler, const XML_Char* name, const XML_Char** pairs) {
    XmlAttributes attributes;
    for (; *pairs; pairs += 2) {
        attributes.push_back({pairs[0], pairs[1]});
    }
    static_cast<XmlHandler*>(handler)->startElement(name, attributes);
}

void onEnd(void* handler, const XML_Char* name) {
    static_cast<XmlHandler*>(handler)->endElement(name);
}

void onText(void* handler, const XML_Char* text, int length) {
    static_cast<XmlHandler*>(handler)->textHandler({text, static_cast<std::size_t>(length)});
}

}  // namespace

bool parseXml(std::string_view document, XmlHandler& handler, std::string_view sourceName) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> owner(XML_ParserCreate(nullptr), XML_ParserFree);
    XML_Parser parser = owner.get();
    XML_SetUserData(parser, &handler);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onText);
    if (XML_Parse(parser, document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK) {
        return true;
    }
    logLine("damaged file ", sourceName, ", line ", XML_GetCurrentLineNumber(parser), ": ",
            XML_ErrorString(XML_GetErrorCode(parser)));
    return false;
}

bool parseXmlAsset(std::string_view assetName, XmlHandler& handler) {
    const auto document = assets::read(assetName);
    return document && parseXml(*document, handler, assets::find(assetName).value_or(std::string(assetName)));
}

}  // namespace tavik
