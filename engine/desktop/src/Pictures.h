#pragma once

#include <string>

#include "engine/Desktop.h"
#include "engine/Texture.h"

namespace tavik {

// Readies the decoders. Before any thread decodes, on one thread.
void startDecoding();
// An empty image, after the file is reported damaged, when it cannot be decoded.
Image decodePicture(const std::string& path);
// Frees what decoding kept for the calling thread, such as the text of its last error. For a thread that ends.
void forgetDecoding();

}  // namespace tavik
