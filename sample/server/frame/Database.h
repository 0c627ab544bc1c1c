#pragma once

#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace tavik::server {

// Named texts in a SQLite file that this process has to itself. Every failure throws.
class Database {
public:
    using Documents = std::map<std::string, std::string>;

    explicit Database(const std::string& path);

    Documents readAll();
    // All or none, and safe from a kill once it returns.
    void write(const Documents& documents);

private:
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace tavik::server
