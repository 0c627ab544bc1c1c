/*
 * Pins down the bytes that CPackage writes and reads, and what it does when a field does not fit
 * or a message ends early. A call with a value appends it and returns the package for the next
 * call; the same name without a value reads from the current position.
 */
#include "net/Package.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const CPackage& package) {
    return {package.bytes().begin(), package.bytes().end()};
}

TEST(Package, WritesIntegersMostSignificantByteFirst) {
    CPackage out;
    out.pushHead(1800).u8(255).u32(0x01020304).i32(-2).f32(1.0F);
    // In two's complement -2 is FF FF FF FE, and 1.0F is 3F 80 00 00 as an IEEE 754 float.
    EXPECT_EQ(bytesOf(out), (Bytes{0x07, 0x08, 0xFF, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFE, 0x3F, 0x80, 0, 0}));
    EXPECT_EQ(out.length(), 15);
    EXPECT_EQ(out.id(), 1800);
}

TEST(Package, ReadsIntegersWithAndWithoutSign) {
    auto in = CPackage::received(Bytes{7, 8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0x3F, 0x80, 0, 0});
    EXPECT_EQ(in.readHead(), 1800);
    EXPECT_EQ(in.u8(), 255);
    EXPECT_EQ(in.i32(), -2);
    EXPECT_EQ(in.u32(), 4294967294U);
    EXPECT_EQ(in.f32(), 1.0F);
    EXPECT_FALSE(in.overrun());
}

TEST(Package, TextsArePaddedOrCutToTheirField) {
    CPackage package;
    package.text("", 2).text("ab", 4).text("full", 4).text("too long", 3).u8(9);
    EXPECT_EQ(bytesOf(package), (Bytes{0, 0, 'a', 'b', 0, 0, 'f', 'u', 'l', 'l', 't', 'o', 'o', 9}));

    package.rewind();
    EXPECT_EQ(package.text(2), "");
    EXPECT_EQ(package.text(4), "ab");
    EXPECT_EQ(package.text(4), "full");
    EXPECT_EQ(package.text(3), "too");
    EXPECT_EQ(package.u8(), 9);
}

TEST(Package, AFieldThatDoesNotFitIsDroppedWithAllAfterIt) {
    CPackage out(5);
    // After the u16 three of the five bytes are left, too few for the u32. The u8 and the text
    // would fit but are dropped too, as a reader would take them for the field before.
    out.u16(1).u32(2).u8(3).text("a", 1);
    EXPECT_EQ(bytesOf(out), (Bytes{0, 1}));
    EXPECT_TRUE(out.overrun());
}

TEST(Package, NothingIsReadBeyondWhatWasReceived) {
    CPackage in(CPackage::kReplyCapacity);
    in.text("stale bytes of an earlier message", 40);
    // Only s, t and a count as received. The text that claims 65535 bytes yields nothing, and
    // every read after it yields zero.
    in.setReceived(3);
    EXPECT_EQ(in.u8(), 's');
    EXPECT_EQ(in.text(65535), "");
    EXPECT_EQ(in.u8(), 0);
    EXPECT_EQ(CPackage::received({}).readHead(), 0);
}

TEST(Package, AListEndsAtItsZeroOrAtTheEndOfTheMessage) {
    const auto sums = [](CPackage& in) { return in.list<std::uint16_t>([&](int key) { return key + in.u8(); }); };

    // The keys are 0x0100 and 2, so the sums are 256 + 1 and 2 + 2; the zero key ends the list and
    // leaves 77 to be read.
    auto ended = CPackage::received(Bytes{1, 0, 1, 0, 2, 2, 0, 0, 77});
    EXPECT_EQ(sums(ended), (std::vector{257, 4}));
    EXPECT_EQ(ended.u8(), 77);

    auto endless = CPackage::received(Bytes{0, 1, 1, 0, 2, 2});
    EXPECT_EQ(sums(endless), (std::vector{2, 4}));

    // The second item lacks its last byte and is left out as a whole.
    auto cut = CPackage::received(Bytes{0, 1, 1, 0, 2});
    EXPECT_EQ(sums(cut), (std::vector{2}));
}

}  // namespace
}  // namespace tavik
