#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace tavik::server {

// Named texts in a SQLite file that this process has to itself. Every failure throws.
class Database {
public:
    using Documents = std::map<std::string, std::string>;

    explicit Database(const std::string& path);

    Documents readAll();
    // Writes those documents and removes the others named: all or none, and safe from a kill once it returns.
    void write(const Documents& documents, const std::vector<std::string>& removed = {});

private:
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace tavik::server
