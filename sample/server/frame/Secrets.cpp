/*
 * Makes random tokens and password hashes, turning a failure of the crypt library into an
 * exception.
 */
#include "server/frame/Secrets.h"

#include <crypt.h>

#include <array>
#include <memory>
#include <random>
#include <stdexcept>

namespace tavik::server {
namespace {

std::string checked(const char* result) {
    // The crypt functions called below report failure with null, from which no string may be
    // built.
    if (result == nullptr) {
        throw std::runtime_error("the system cannot hash passwords");
    }
    return result;
}

}  // namespace

std::string randomToken(std::size_t digits) {
    std::random_device entropy;
    std::string token(digits, '0');
    for (char& digit : token) {
        // 16 divides the range of a 32-bit draw evenly, so no digit is favoured.
        digit = "0123456789abcdef"[entropy() % 16];
    }
    return token;
}

std::string newSalt() {
    std::array<char, CRYPT_GENSALT_OUTPUT_SIZE> salt{};
    // No method and no cost named: the system's best, at its usual cost.
    return checked(crypt_gensalt_rn(nullptr, 0, nullptr, 0, salt.data(), salt.size()));
}

std::string hashSecret(const std::string& secret, const std::string& salt) {
    // Too large for comfort on the stack, and make_unique also zeroes it.
    const auto workspace = std::make_unique<crypt_data>();
    return checked(crypt_rn(secret.c_str(), salt.c_str(), workspace.get(), sizeof(crypt_data)));
}

}  // namespace tavik::server
