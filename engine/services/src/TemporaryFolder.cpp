/*
 * Makes a uniquely named folder on construction, writes files beneath it on request, and deletes
 * it with all it holds on destruction.
 */
#include "engine/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tavik {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "tavik-XXXXXX") {
    // mkdtemp fills in the six X's in place, so m_path holds the real name afterwards.
    if (!mkdtemp(m_path.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + m_path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace tavik
