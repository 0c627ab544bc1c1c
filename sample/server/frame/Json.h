#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/frame/Fields.h"

// Records as JSON text. Whatever is malformed or of the wrong type throws.
namespace tavik::server::json {

// Any record with fields(), by reference.
class Record {
public:
    template <class T>
    requires requires(T& record, Fields& f) { record.fields(f); }
    Record(T& record)  // NOLINT(google-explicit-constructor)
        : m_record(&record), m_fields([](void* self, Fields& f) { static_cast<T*>(self)->fields(f); }) {}

    void visit(Fields& f) const { m_fields(m_record, f); }

private:
    void* m_record;
    void (*m_fields)(void*, Fields&);
};

std::string save(Record record);
void load(Record record, std::string_view text);

std::string merged(std::string_view text, std::string_view patch);
// Throws when the patch sets a member that the text lacks.
void requireMembers(std::string_view text, std::string_view patch);

struct Value {
    std::string json;
    std::string plain;  // a text without its quotes, a bool as 1 or 0
    std::size_t size = 0;
};
std::optional<Value> find(std::string_view text, const std::string& pointer);

}  // namespace tavik::server::json
