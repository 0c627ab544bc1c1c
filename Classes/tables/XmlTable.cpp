/*
 * Turns the events of an XML parse into calls on a table's virtual methods. Load runs the parser
 * with a Reader, which leaves out roots as the table's Root mode asks and passes the other tags
 * and the joined text on; the table then gets endFile, whatever the outcome. loadOnce puts the
 * loaded flag in front of this, so that a second call reads nothing.
 */
#include "tables/XmlTable.h"

#include <optional>
#include <string>

#include "engine/Xml.h"
#include "tables/XmlRow.h"

namespace tavik {

// The state of one parse: it holds the root back and joins character data.
class XmlTable::Reader : public XmlHandler {
public:
    explicit Reader(XmlTable& table) : m_table(table) {}

    // The path of the copy being read, which the lines that refuse a value name.
    std::string file;

    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        deliverText();
        if (m_table.m_root == Root::Skip && !m_table.m_rootSeen) {
            // The end of a root skipped here is not held back: endElement still passes its name to
            // the table.
            m_table.m_rootSeen = true;
        } else if (m_table.m_root == Root::SkipEachTime && !m_rootName) {
            m_rootName = name;
        } else {
            m_table.startElement(XmlRow(name, attributes, file));
        }
    }

    void endElement(std::string_view name) override {
        deliverText();
        if (m_table.m_root == Root::SkipEachTime && name == m_rootName) {
            m_rootName.reset();
        } else {
            m_table.endElement(name);
        }
    }

    void textHandler(std::string_view characters) override { m_text += characters; }

private:
    void deliverText() {
        // Both tag handlers call this first, so text reaches the table before the tag that closes
        // it, and empty text is not reported.
        if (!m_text.empty()) {
            m_table.textHandler(m_text, file);
            m_text.clear();
        }
    }

    XmlTable& m_table;
    std::optional<std::string> m_rootName;
    std::string m_text;
};

bool XmlTable::Load(std::string_view file) {
    Reader reader(*this);
    const bool parsed = parseXmlAsset(file, reader, &reader.file);
    if (!parsed && reader.file.empty()) {
        cannotStart();
    }
    endFile();
    return parsed;
}

bool XmlTable::loadOnce(std::string_view file) {
    if (m_loaded) {
        return false;
    }
    Load(file);
    markLoaded();
    return true;
}

}  // namespace tavik
