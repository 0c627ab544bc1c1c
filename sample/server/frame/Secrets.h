#pragma once

#include <string>

namespace tavik::server {

// Hexadecimal digits that cannot be guessed.
std::string randomToken(std::size_t digits);

std::string newSalt();
// A slow hash that begins with its salt, so it can be given as the salt to check a secret against it.
std::string hashSecret(const std::string& secret, const std::string& salt);

}  // namespace tavik::server
