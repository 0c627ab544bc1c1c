#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Lasting.h"
#include "tables/XmlRow.h"

namespace tavik {

// Static data read from an XML file of the assets. A table does not change once loaded, so any thread may read it.
class XmlTable {
public:
    XmlTable(const XmlTable&) = delete;
    XmlTable& operator=(const XmlTable&) = delete;
    virtual ~XmlTable() = default;

    // Adds the file's rows to the table. False for a missing or damaged file; rows before the damage stay.
    bool Load(std::string_view file);

    // Loads the file unless the table counts as loaded, as it does afterwards even if the file was bad.
    // Tells whether the file was read by this call.
    bool loadOnce(std::string_view file);
    bool isLoaded() const { return m_loaded; }
    void markLoaded() { m_loaded = true; }

protected:
    enum class Root {
        Read,          // the root is an element like any other
        Skip,          // the first element this table ever reads is not a row; the roots of later files are
        SkipEachTime,  // the first element of each file is not a row, nor is one that follows the root's end
    };

    explicit XmlTable(Root root = Root::Read) : m_root(root) {}

    virtual void startElement(const XmlRow& /*row*/) {}
    virtual void endElement(std::string_view /*name*/) {}
    // All the character data between two tags, in one piece; `file` names the copy being read.
    virtual void textHandler(std::string_view /*characters*/, std::string_view /*file*/) {}
    // Called after every file, good or bad: the place to forget a half-read record.
    virtual void endFile() {}
    // Called when no copy of the file could be read at all, so that not one element came.
    virtual void cannotStart() {}

private:
    class Reader;

    Root m_root;
    // For Root::Skip, once set it stays set, whatever file comes next.
    bool m_rootSeen = false;
    bool m_loaded = false;
};

// A table of records by id.
template <typename Key, typename Record>
class KeyedTable : public XmlTable {
public:
    // Null when there is no such record. An id wider than the key is cut to its low bits, as the stage ids of the
    // files are.
    const Record* Find(std::int64_t id) const {
        const auto found = m_records.find(static_cast<Key>(id));
        return found == m_records.end() ? nullptr : &found->second;
    }

    const std::map<Key, Record>& GetList() const { return m_records; }

    void freePackage() { m_records.clear(); }

protected:
    explicit KeyedTable(Root root = Root::Read) : XmlTable(root) {}

    // Replaces an earlier record of that id, and makes this one current for the elements that follow.
    void store(Key id, Record record) { m_current = &m_records.insert_or_assign(id, std::move(record)).first->second; }
    void storeUnlessPresent(Key id, Record record) { m_records.try_emplace(id, std::move(record)); }
    Record* current() { return m_current; }
    // For a row that is no record: the elements that follow have none to add to.
    void forget() { m_current = nullptr; }

    // For rows that hold a record's id and then one value for each of the given fields, in that order: stores the
    // record under its id, or, when the id is refused, stores nothing and forgets the current record.
    template <typename... Fields>
    void storeColumns(const XmlRow& row, Fields Record::*... fields) {
        const std::optional<Key> id = row.at(1).key<Key>();
        if (!id) {
            return forget();
        }
        Record record{};
        record.id = *id;
        int column = 2;
        (readInto(row.at(column++), record.*fields), ...);
        store(*id, std::move(record));
    }

    void endFile() override { m_current = nullptr; }

private:
    std::map<Key, Record> m_records;
    Record* m_current = nullptr;
};

// Gives a table its one process-wide object.
template <typename Table>
class SharedTable {
public:
    static Table* Get() { return &lasting<Table>(); }
};

}  // namespace tavik
