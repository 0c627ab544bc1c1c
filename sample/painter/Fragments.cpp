/*
 * Joins source fragments into complete XML documents, held in memory by file name. joinTexts turns
 * KEY = text lines into string elements, while joinTables parses each XML fragment with a
 * FragmentReader and puts the bodies of those with the same file name under one root. Both note
 * every key in a Definitions shared by all their sources and refuse duplicates at the end, so a
 * clash between two fragments is found too.
 */
#include "painter/Fragments.h"

#include <expat.h>
#include <fmt/format.h>

#include <memory>

namespace tavik::painter {
namespace {

std::string document(const std::string& startTag, const std::string& body, const std::string& root) {
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n{}{}</{}>\n", startTag, body, root);
}

// Reads from left to right and takes an escape as a pair, so a doubled backslash before an n gives
// a backslash and an n, not a line break. An unknown escape keeps its backslash. \s is for blanks
// at the ends of a text, which joinTexts trims before it calls this.
std::string unescape(std::string_view text) {
    static const std::map<std::string_view, char> kEscapes{{"\\n", '\n'}, {"\\s", ' '}, {"\\\\", '\\'}};
    std::string plain;
    while (!text.empty()) {
        const auto escape = kEscapes.find(text.substr(0, 2));
        plain += escape == kEscapes.end() ? text.front() : escape->second;
        text.remove_prefix(escape == kEscapes.end() ? 1 : 2);
    }
    return plain;
}

struct Table {
    std::string root;
    std::string startTag;
    std::string body;
};

/// Checks one table fragment, notes the keys of its records and cuts out what lies inside its root.
class FragmentReader {
public:
    // Keeps references to the source and the records, so both must outlive the reader.
    FragmentReader(const Source& source, std::string tableName, Definitions& records)
        : m_source(source), m_tableName(std::move(tableName)), m_records(records) {}

    // Call once per reader, as the parser is finished afterwards. The text goes in as a single
    // piece, which makes the parser's byte index an offset into m_source.text.
    Table read() {
        XML_SetUserData(m_parser.get(), this);
        XML_SetElementHandler(
            m_parser.get(),
            [](void* self, const char* name, const char** attributes) {
                static_cast<FragmentReader*>(self)->start(name, attributes);
            },
            [](void* self, const char*) { static_cast<FragmentReader*>(self)->end(); });
        const std::string& text = m_source.text;
        if (XML_Parse(m_parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK) {
            throw PlacedError(place(), XML_ErrorString(XML_GetErrorCode(m_parser.get())));
        }
        return m_table;
    }

private:
    std::string place() const { return m_source.place(XML_GetCurrentLineNumber(m_parser.get())); }
    std::size_t offset() const { return static_cast<std::size_t>(XML_GetCurrentByteIndex(m_parser.get())); }

    // The attributes come as name and value in turn, ended by a null pointer. Expat has decoded
    // the values, so the root's tag, which is built anew, has to escape them again.
    void start(std::string_view name, const char** attributes) {
        if (m_depth == 0) {
            m_table.root = name;
            m_table.startTag = fmt::format("<{}", name);
            for (; *attributes; attributes += 2) {
                m_table.startTag += fmt::format(" {}=\"{}\"", attributes[0], escapeXml(attributes[1]));
            }
            m_table.startTag += '>';
            // The first byte after the root's start tag.
            m_bodyStart = offset() + static_cast<std::size_t>(XML_GetCurrentByteCount(m_parser.get()));
        } else if (m_depth == 1 && *attributes && (attributes[0] == std::string_view("id") || name == "Effect")) {
            m_records.add(fmt::format("{} {} of {}", name, attributes[1], m_tableName), place());
        }
        ++m_depth;
    }

    void end() {
        // The offset is now that of the closing tag. A root with nothing inside leaves the body
        // empty, and the test also keeps the unsigned difference from wrapping.
        if (--m_depth == 0 && offset() > m_bodyStart) {
            m_table.body = m_source.text.substr(m_bodyStart, offset() - m_bodyStart);
        }
    }

    const Source& m_source;
    std::string m_tableName;
    Definitions& m_records;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> m_parser{XML_ParserCreate("UTF-8"), XML_ParserFree};
    Table m_table;
    std::size_t m_bodyStart = 0;
    // The number of elements open at the moment: 0 before the root, 1 directly inside it.
    int m_depth = 0;
};

}  // namespace

Documents joinTexts(const std::vector<Source>& sources) {
    Definitions keys;
    std::string all;
    std::string account;
    for (const Source& source : sources) {
        std::size_t number = 0;
        for (const std::string& raw : split(source.text, '\n')) {
            ++number;
            const std::string_view line = trim(raw);
            if (line.empty() || line.starts_with('#')) {
                continue;
            }
            // Only the first = separates, so A = b=c has the text b=c.
            const auto equals = line.find('=');
            if (equals == line.npos || equals == 0) {
                throw PlacedError(source.place(number), "expected KEY = text");
            }
            const std::string_view key = trim(line.substr(0, equals));
            keys.add(fmt::format("text {}", key), source.place(number));
            const std::string element = fmt::format("  <string key=\"{}\" value=\"{}\"/>\n", escapeXml(key),
                                                    escapeXml(unescape(trim(line.substr(equals + 1)))));
            all += element;
            // Account texts go into both documents.
            account += source.name.ends_with(".account.texts") ? element : "";
        }
    }
    keys.refuseDuplicates();
    return {{"utf8-string.xml", document("<strings>\n", all, "strings")},
            {"utf8-account.xml", document("<strings>\n", account, "strings")}};
}

Documents joinTables(const std::vector<Source>& sources) {
    Definitions records;
    std::map<std::string, Table> tables;
    for (const Source& source : sources) {
        // The folder is dropped, so fragments from different folders join when their file names
        // agree.
        const std::string name = std::filesystem::path(source.name).filename();
        const Table fragment = FragmentReader(source, name, records).read();
        // emplace leaves an existing table alone, so the start tag and its attributes come from
        // the first fragment. That one's body is already in place and must not be added again
        // below.
        const auto [table, isFirst] = tables.emplace(name, fragment);
        if (table->second.root != fragment.root) {
            throw PlacedError(source.name, fmt::format("the root is <{}>, but <{}> in the fragments before it",
                                                       fragment.root, table->second.root));
        }
        table->second.body += isFirst ? "" : fragment.body;
    }
    records.refuseDuplicates();
    Documents documents;
    for (const auto& [name, table] : tables) {
        documents[name] = document(table.startTag, table.body, table.root);
    }
    return documents;
}

}  // namespace tavik::painter
