/*
 * Follows the painter from its sources to a finished pack. Catalogue lines are parsed into entries
 * and painted as pictures or atlases, while texts and tables are joined from fragments into
 * documents; a mistake in any of them is thrown as a ContentError that names its source. The pack
 * tests run the whole way through paintPack, with a content folder, a cache and one or more packs
 * on disk that last from one call to the next within a test.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "painter/Fragments.h"
#include "painter/Pack.h"
#include "painter/Picture.h"
#include "painter/Textured.h"

namespace tavik::painter {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<Entry> parse(const std::string& text) {
    // The source is named a.art, which is why the expected messages begin with that name.
    return parseCatalogue({{"a.art", text}});
}

auto refusedWith(const std::string& message) {
    return testing::ThrowsMessage<ContentError>(HasSubstr(message));
}

TEST(PainterCatalogue, BracesAdvanceTogetherAndFramesMultiplyThem) {
    // Both braces have two items and advance together: 09 goes with slash and 10 with burst. Two
    // frames of each replace the # with 1 and 2, which makes 4 entries and not 2 x 2 x 2 = 8. The
    // line that begins with + adds a layer to the same entries.
    const auto entries =
        parse("# remark\nfx.plist:e{09..10}_#.png 8x8 {slash|burst at=1,2} frames=2\n + word \"a b\\nc\"");

    std::vector<std::string> seen;
    seen.reserve(entries.size());
    for (const Entry& entry : entries) {
        seen.push_back(entry.path + " " + entry.layers[0].style);
    }
    ASSERT_THAT(seen, ElementsAre("e09_1.png slash", "e09_2.png slash", "e10_1.png burst", "e10_2.png burst"));
    EXPECT_EQ(entries[3].atlas, "fx.plist");
    EXPECT_EQ(entries[3].layers[0].phase, 0.5);
    EXPECT_EQ(entries[3].layers.at(1).caption, "a b\nc");
}

TEST(PainterCatalogue, MistakesAreRefusedWithTheirPlace) {
    // Blank lines count towards the line number. Frames share their names across atlases, and an
    // atlas x.plist also takes the name x.png.
    const std::pair<std::string, std::string> cases[] = {
        {"a.png 8x8 fill\n\na.png 9x9 fill", "a.art:3: a.png is already defined at a.art:1"},
        {"x.plist:a.png 8x8 fill\ny.plist:a.png 8x8 fill", "a.art:2: frame a.png is already defined at a.art:1"},
        {"x.plist:a.png 8x8 fill\nx.png 8x8 fill", "a.art:2: x.png is already defined at a.art:1"},
        {"{a,b}.png 8x8 fill {red,green,blue}", "a.art:1: braces of 2 and of 3 items"},
        {"../a.png 8x8 fill", "a.art:1: a path must stay inside the pack"},
        {"a.png 8x8 word \"open", "a.art:1: a quote is not closed"},
        {"a.png 8x8 mural", "a.art:1: there is no style 'mural'"},
        {"a.png 8x8 button prssed", "a.art:1: style button does not know 'prssed'"},
        {"a.png 0x8 fill", "a.art:1: a picture cannot be 0x8"},
    };
    for (const auto& mistake : cases) {
        // Parsing and painting run in the same call, so a mistake may be reported by either of
        // them.
        EXPECT_THAT([&] { paintPicture(parse(mistake.first).at(0)); }, refusedWith(mistake.second));
    }
}

TEST(PainterPictures, LayersArePlacedFromTheBottomLeft) {
    const PixelBox ink = paintPicture(parse("a.png 40x20 blank + fill red at=25%,4 size=6x4").at(0)).inkBox();
    // The position is the middle of the layer: 25% of 40 is 10, less half of 6 gives 7 from the
    // left. The box counts from the top, so 4 from the bottom is 20 - 4 = 16, less half of 4 gives
    // 14.
    EXPECT_THAT(ink, testing::FieldsAre(7, 14, 6, 4));
}

TEST(PainterPictures, ALargeAtlasTrimsItsFramesAndKeepsTheirPlace) {
    const Textured atlas = paintAtlas(parse("x.plist:a{1,2}.png 1100x1100 blank + fill at=650,500 size=20x10"));
    // The frame keeps only its 20x10 of ink. Its offset runs from the middle of the full picture,
    // 550,550, to the middle of the ink, with y upwards: 650 - 550 = 100 and 500 - 550 = -50.
    EXPECT_THAT(atlas.description, HasSubstr("{{2,2},{20,10}}"));
    EXPECT_THAT(atlas.description, HasSubstr("<key>offset</key><string>{100,-50}</string>"));
    EXPECT_THAT(atlas.description, HasSubstr("<key>sourceSize</key><string>{1100,1100}</string>"));
}

TEST(PainterFragments, TextsAreEscapedAndAccountTextsGoIntoBothTables) {
    // Only the first equals sign separates the key from its text. The \s stands for a blank and
    // keeps one at the end of the value.
    const Documents documents = joinTexts({{"a.texts", "A = x = \"1\" & y\\n\\s"}, {"b.account.texts", "B=b"}});
    EXPECT_THAT(documents.at("utf8-string.xml"), HasSubstr(R"(key="A" value="x = &quot;1&quot; &amp; y&#10; ")"));
    EXPECT_THAT(documents.at("utf8-string.xml"), HasSubstr(R"(key="B")"));
    EXPECT_THAT(documents.at("utf8-account.xml"), AllOf(HasSubstr(R"(key="B")"), Not(HasSubstr(R"(key="A")"))));
    EXPECT_THAT(
        [] {
            joinTexts({{"a.texts", "A=1"}, {"b.texts", "\nA=2"}});
        },
        refusedWith("b.texts:2: text A is already defined at a.texts:1"));
}

TEST(PainterFragments, TablesAreJoinedUnchangedAndOnlyRecordsMustBeUnique) {
    // The inner n with id 7 occurs in two records without conflict, since only the records
    // directly below the root must differ. The order z before a and the empty values have to
    // survive the joining.
    const Source first{"a/t.xml", R"(<r><e id="1" z="" a=""><n id="7"/></e></r>)"};
    const Documents documents =
        joinTables({first, {"b/t.xml", "<r/>"}, {"c/t.xml", R"(<r><e id="2"><n id="7"/></e></r>)"}});
    EXPECT_THAT(documents.at("t.xml"),
                HasSubstr(R"(<r><e id="1" z="" a=""><n id="7"/></e><e id="2"><n id="7"/></e></r>)"));

    const auto joinedWith = [&first](const char* text) {
        return [&first, text] { joinTables({first, {"b/t.xml", text}}); };
    };
    EXPECT_THAT(joinedWith("<r>\n<e id='1'/></r>"),
                refusedWith("b/t.xml:2: e 1 of t.xml is already defined at a/t.xml:1"));
    EXPECT_THAT(joinedWith("<other/>"), refusedWith("b/t.xml: the root is <other>"));
    EXPECT_THAT(joinedWith("<r><e></r>"), refusedWith("b/t.xml:1: mismatched tag"));
}

class PainterPack : public testing::Test {
protected:
    // Every test uses the same folder, so it is removed after each one and the next starts without
    // a pack or a cache.
    ~PainterPack() override { fs::remove_all(m_folder); }

    PackReport paint(const std::string& catalogue, const std::string& pack = "pack", const std::string& version = "1") {
        writeFile(m_folder / "content/a.art", catalogue);
        return paintPack({m_folder / "content", m_folder / pack, m_folder / "cache", version});
    }

    // The process id keeps test runs that overlap out of each other's folder.
    const fs::path m_folder = fs::temp_directory_path() / ("tavik-painter-" + std::to_string(getpid()));
};

TEST_F(PainterPack, RepaintsOnlyWhatChangedAndRemovesWhatIsNoLongerListed) {
    paint("a.png 8x8 fill\nb.jpg 8x8 fill\nc.mp3 0.1 click");
    // The blank line moves every entry down by one, so this also shows that an entry's place in
    // the catalogue does not cause a repaint.
    EXPECT_EQ(paint("\na.png 8x8 fill\nb.jpg 8x8 fill\nc.mp3 0.1 click").painted, 0);

    // The fields count what was painted, taken from the cache and removed: b.jpg has a new colour,
    // c.mp3 is gone and a.png stays as it is.
    EXPECT_THAT(paint("a.png 8x8 fill\nb.jpg 8x8 fill red"), testing::FieldsAre(1, 0, 1));
    EXPECT_FALSE(fs::exists(m_folder / "pack/c.mp3"));

    fs::remove(m_folder / "pack/a.png");
    // The entry is unchanged but its file was deleted, so it comes back from the cache without
    // being painted.
    EXPECT_THAT(paint("a.png 8x8 fill\nb.jpg 8x8 fill red"), testing::FieldsAre(0, 1, 0));
}

TEST_F(PainterPack, TheCacheServesOtherPacksOfTheSameVersionOnly) {
    paint("p.plist 16 sparks");
    // One line yields two files, p.plist and p.png, hence 2.
    EXPECT_EQ(paint("p.plist 16 sparks", "second").fromCache, 2);
    EXPECT_EQ(readFile(m_folder / "second/p.png"), readFile(m_folder / "pack/p.png"));
    EXPECT_EQ(paint("p.plist 16 sparks", "third", "2").fromCache, 0);
}

}  // namespace
}  // namespace tavik::painter
