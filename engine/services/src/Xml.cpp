/*
 * Feeds XML documents to an XmlHandler through expat's C callbacks. One private parse serves both
 * entry points: parseXml takes text already in memory, while parseXmlAsset goes through the copies
 * of an asset until one is sound. Both answer false for a damaged document, although the handler
 * may by then have had the events that precede the damage.
 */
#include "engine/Xml.h"

#include <expat.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace tavik {
namespace {

void onStart(void* handler, const XML_Char* name, const XML_Char** pairs) {
    XmlAttributes attributes;
    // expat passes names and values in turn and ends the array with a null, hence the step of two.
    for (; *pairs; pairs += 2) {
        attributes.push_back({pairs[0], pairs[1]});
    }
    static_cast<XmlHandler*>(handler)->startElement(name, attributes);
}

void onEnd(void* handler, const XML_Char* name) {
    static_cast<XmlHandler*>(handler)->endElement(name);
}

void onText(void* handler, const XML_Char* text, int length) {
    // expat's text has no closing null, so the length must go with it. One run of text may arrive
    // in several calls.
    static_cast<XmlHandler*>(handler)->textHandler({text, static_cast<std::size_t>(length)});
}

// False with the reason when the document is not well-formed. Events before the fault stay delivered.
bool parse(std::string_view document, XmlHandler& handler, std::string& why) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> owner(XML_ParserCreate(nullptr), XML_ParserFree);
    XML_Parser parser = owner.get();
    XML_SetUserData(parser, &handler);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onText);
    // XML_TRUE marks the last piece, so an element still open at the end is an error and not a
    // wait for more.
    if (XML_Parse(parser, document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK) {
        return true;
    }
    why = "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ": " + XML_ErrorString(XML_GetErrorCode(parser));
    return false;
}

}  // namespace

bool parseXml(std::string_view document, XmlHandler& handler, std::string_view sourceName) {
    std::string why;
    if (parse(document, handler, why)) {
        return true;
    }
    logLine("damaged file ", sourceName, ", ", why);
    return false;
}

// A damaged copy gives way to the next folder's. Only when no good copy is left is the first damaged one read, so
// that what comes before its damage is kept.
bool parseXmlAsset(std::string_view assetName, XmlHandler& handler, std::string* source) {
    std::optional<std::string> firstDamaged;
    std::string firstDamagedPath;
    // This relies on find passing over a copy once it is reported damaged; otherwise the same path
    // would come back for ever.
    while (const auto path = assets::find(assetName)) {
        const auto document = assets::readFile(*path);
        if (!document) {
            continue;
        }
        XmlHandler nobody;
        std::string why;
        // A trial run on a throwaway handler: a copy that breaks off halfway must leave no events
        // in the caller's handler before the next copy is read. A good copy is therefore parsed
        // twice.
        if (parse(*document, nobody, why)) {
            if (source) {
                *source = *path;
            }
            return parse(*document, handler, why);
        }
        assets::reportDamaged(*path, why);
        if (!firstDamaged) {
            firstDamaged = *document;
            firstDamagedPath = *path;
        }
    }
    if (!firstDamaged) {
        assets::reportMiss("file", assetName);
        return false;
    }
    if (source) {
        *source = firstDamagedPath;
    }
    std::string why;
    parse(*firstDamaged, handler, why);
    return false;
}

}  // namespace tavik
