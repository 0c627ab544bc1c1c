#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TemporaryFolder.h"

namespace tavik {

/// The built pack less some of its files, for a game that must do without them. It links to the rest.
class PackWithout {
public:
    explicit PackWithout(std::initializer_list<std::string_view> missing);

    const std::string& path() const { return m_folder.path(); }
    /// Makes it the only folder that pictures and tables are looked up in.
    void use() const;

private:
    TemporaryFolder m_folder;
};

}  // namespace tavik
