#pragma once

#include <string>

#include "engine/Texture.h"

namespace tavik {

// Readies the decoders. Before any thread decodes, on one thread.
void startDecoding();
// An empty image, after the file is reported damaged, when it cannot be decoded.
Image decodePicture(const std::string& path);
// The texture's file, or when that is damaged the first copy in the folders that follow which can be decoded.
Image decodeTexture(const Texture& texture);
// Frees what decoding kept for the calling thread, such as the text of its last error. For a thread that ends.
void forgetDecoding();

}  // namespace tavik
