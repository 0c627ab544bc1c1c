#pragma once

#include <string>
#include <string_view>

namespace tavik {

// A fresh private folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + '/' + std::string(name); }
    // Makes the sub-folders that the name needs.
    void write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_path;
};

}  // namespace tavik
