#pragma once

#include <string>

#include "engine/Texture.h"

namespace tavik {

// An empty image, after a log line, when the file is damaged.
Image decodePicture(const std::string& path);

}  // namespace tavik
