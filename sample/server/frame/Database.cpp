#include "server/frame/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tavik::server {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void check(sqlite3* connection, int result, int expected = SQLITE_OK) {
    if (result != expected) {
        throw std::runtime_error(sqlite3_errmsg(connection));
    }
}

Statement prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

std::string column(const Statement& row, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), index));
    return text != nullptr ? text : "";
}

}  // namespace

Database::Database(const std::string& path) : m_connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.c_str(), &connection);
    m_connection.reset(connection);
    check(connection, opened);
    execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, json TEXT NOT NULL)");
}

Database::Documents Database::readAll() {
    const Statement rows = prepare(m_connection.get(), "SELECT name, json FROM documents");
    Documents documents;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        documents[column(rows, 0)] = column(rows, 1);
    }
    check(m_connection.get(), result, SQLITE_DONE);
    return documents;
}

void Database::write(const Documents& documents, const std::vector<std::string>& removed) {
    sqlite3* connection = m_connection.get();
    execute("BEGIN");
    try {
        const Statement replace = prepare(connection, "REPLACE INTO documents VALUES (?, ?)");
        for (const auto& [name, json] : documents) {
            check(connection, sqlite3_bind_text(replace.get(), 1, name.c_str(), -1, SQLITE_STATIC));
            check(connection, sqlite3_bind_text(replace.get(), 2, json.c_str(), -1, SQLITE_STATIC));
            check(connection, sqlite3_step(replace.get()), SQLITE_DONE);
            sqlite3_reset(replace.get());
        }
        const Statement remove = prepare(connection, "DELETE FROM documents WHERE name = ?");
        for (const std::string& name : removed) {
            check(connection, sqlite3_bind_text(remove.get(), 1, name.c_str(), -1, SQLITE_STATIC));
            check(connection, sqlite3_step(remove.get()), SQLITE_DONE);
            sqlite3_reset(remove.get());
        }
        execute("COMMIT");
    } catch (...) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::execute(const char* sql) {
    check(m_connection.get(), sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace tavik::server
