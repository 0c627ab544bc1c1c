#pragma once

#include "painter/Catalogue.h"
#include "painter/Image.h"

namespace tavik::painter {

/// The pictures whose path, atlas or fragment matches the regular expression, side by side over their names.
Image paintContactSheet(const std::vector<Entry>& entries, const std::string& pattern);

}  // namespace tavik::painter
