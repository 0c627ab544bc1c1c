#pragma once

#include <map>
#include <string>
#include <vector>

#include "painter/Source.h"

namespace tavik::painter {

/// XML documents by file name.
using Documents = std::map<std::string, std::string>;

/// The two text tables. Refuses a key defined twice.
Documents joinTexts(const std::vector<Source>& sources);

/// One table for each file name among the fragments. Refuses a record defined twice.
Documents joinTables(const std::vector<Source>& sources);

}  // namespace tavik::painter
