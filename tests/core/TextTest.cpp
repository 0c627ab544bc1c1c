/*
 * Fixes how texts are formatted, broken into lines and looked up. The formatter follows printf for
 * marks that fit their argument and prints other marks unchanged, so a faulty translated text
 * shows up on screen instead of reading a wrong argument. Line breaks are marked with %s and have
 * their own rules; the text table joins the loaded files, and its entries serve as formats.
 */
#include "core/Text.h"

#include <gmock/gmock.h>

#include "core/Utf8String.h"
#include "engine/Assets.h"
#include "engine/TemporaryFolder.h"

namespace tavik {
namespace {

TEST(Formatter, FillsInNumbersAndTextsAsPrintfDoes) {
    enum class Kind : std::uint8_t { Seven = 7 };
    EXPECT_EQ(strFormat("%d/%d", 3, 120u), "3/120");
    // The std::uint8_t must print as the number 5, not as a character.
    EXPECT_EQ(strFormat("LV%03d %+d%% %ld %02X %c", std::uint8_t{5}, 8, -2L, 171, 'x'), "LV005 +8% -2 AB x");
    EXPECT_EQ(strFormat("%.1f %.0f %d", 2.26f, 4, Kind::Seven), "2.3 4 7");
    EXPECT_EQ(strFormat("%s|%-3s|%.2s", "a", std::string("b"), std::string_view("cde")), "a|b  |cd");
}

TEST(Formatter, PrintsWhatItCannotSafelyConvert) {
    EXPECT_EQ(strFormat("%d and %d", 1), "1 and %d");
    // Marks that are left as they stand use up no argument, so the 1 is still there for the last
    // %d.
    EXPECT_EQ(strFormat("%n%p%*d%1$d %d", 1), "%n%p%*d%1$d 1");
    EXPECT_EQ(strFormat("%s %d", 1), "%s 1");
    EXPECT_EQ(strFormat("%d", "text"), "%d");
    // In printf "% d" is a valid conversion and would swallow the 2; here it stays text. The
    // surplus 3 is ignored.
    EXPECT_EQ(strFormat("50% damage for %d turns, 9%", 2, 3), "50% damage for 2 turns, 9%");
    EXPECT_EQ(strFormat("%999999999d", 1), "%999999999d");
    EXPECT_EQ(strFormat("%s", "%d%s", 1), "%d%s");
}

TEST(Formatter, CutsALongResult) {
    // 1023 characters are the limit, whatever the length of the argument.
    EXPECT_EQ(strFormat("%s", std::string(1500, 'x')), std::string(1023, 'x'));
}

TEST(Formatter, TurnsMarksIntoLineBreaksByTheRuleOfEachText) {
    // Without a limit only %s is replaced; %% and %d stay, so the result can still be used as a
    // format.
    EXPECT_EQ(withLineBreaks("one%stwo 5%% %d%s%s"), "one\ntwo 5%% %d\n\n");  // a dialogue line
    const std::tuple<std::string, int, std::string> limited[] = {
        {"a%sb%sc%sd", 2, "a\nb\nc%sd"},
        {"5%% %d%s %5s%%s", 8, "5% %d\n     \n%s"},  // "%5s" takes a break as printf would
        {"%s%s", 0, "%s%s"},
        {std::string(1020, 'x') + "%s%s%sy", 8, std::string(1020, 'x') + "\n\n\n"},
    };
    for (const auto& [marked, most, shown] : limited) {
        EXPECT_EQ(withLineBreaks(marked, most), shown) << marked;
    }
    EXPECT_EQ(strFormat("a%sb%sc%s%%", "\n", "\n"), "a\nb\nc%s%") << "a talent: two breaks";
}

TEST(TextTable, JoinsBothFilesAndGivesNullForAMissingKey) {
    const TemporaryFolder folder;
    folder.write("first.xml", R"(<all key="ROOT"><string key="A" value="old"/><string key="B" value="Lv %d"/></all>)");
    // Entries count at any depth and with their attributes in either order. The later file wins
    // for A, and an entry without a value is an empty text, not a missing one.
    folder.write("second.xml", R"(<all><group><string value="new" key="A"/></group><string key="EMPTY"/></all>)");
    assets::setFolders({folder.path()});
    ASSERT_TRUE(CUtf8String::Get()->Load("first.xml"));
    ASSERT_TRUE(CUtf8String::Get()->Load("second.xml"));

    EXPECT_EQ(text("A"), "new");
    EXPECT_EQ(format("B", 7), "Lv 7");
    EXPECT_EQ(text("EMPTY"), "");
    // The key on the root element is no entry, so it reads as "null" and is noted as a miss.
    EXPECT_EQ(format("ROOT", 7), "null");
    EXPECT_THAT(assets::misses(), testing::ElementsAre("ROOT"));
}

}  // namespace
}  // namespace tavik
