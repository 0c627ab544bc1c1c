#pragma once

#include <string>

#include "painter/Catalogue.h"

namespace tavik::painter {

/// Synthesises a sound or a loop of music, as an MP3 file.
std::string composeSound(const Entry& entry);

}  // namespace tavik::painter
