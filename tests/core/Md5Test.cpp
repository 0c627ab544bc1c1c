/*
 * Compares the upper-case digest with known values for the lengths at which MD5 pads differently.
 */
#include "core/Md5.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(Md5, GivesTheStandardDigestAroundEveryPaddingBoundary) {
    // 55 bytes plus the 0x80 byte and the 8-byte length fill one 64-byte block exactly; 56 bytes
    // need a second one. The Chinese text brings in bytes above 0x7F.
    const std::pair<std::string, std::string> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"密码", "A8105204604A0B11E916F3879AAE3B0B"},
        {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
        {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
        {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
        {std::string(200, 'a'), "887F30B43B2867F4A9ACCCEEE7D16E6C"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Md502x16(text), digest) << text.size() << " bytes";
    }
}

}  // namespace
}  // namespace tavik
