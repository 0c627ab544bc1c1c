/*
 * Feeds small XML documents to the table loaders and pins down how they read them: by position or
 * by name, with which record a continuation joins, and what becomes of damaged files and unfit
 * numbers. Most cases go through a fixture that writes the document to a temporary folder, loads a
 * fresh table from it and keeps that table until the test ends. Cases about several files or
 * folders write them by hand and may load one object twice. Where messages matter, a log sink
 * collects them in a local string and is removed before the comparison.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/TemporaryFolder.h"
#include "tables/AllotTeamWork.h"
#include "tables/AnimationTable.h"
#include "tables/AppConfig.h"
#include "tables/AreaPath.h"
#include "tables/CardMapXML.h"
#include "tables/DebuffData.h"
#include "tables/DialogConfig.h"
#include "tables/EctypeEntryData.h"
#include "tables/EctypeXML.h"
#include "tables/EmboitementXml.h"
#include "tables/EntourageXML.h"
#include "tables/EquipMapXML.h"
#include "tables/FrameNumberData.h"
#include "tables/HolyDatbase.h"
#include "tables/MainTownData.h"
#include "tables/MapTaskXML.h"
#include "tables/NewPilotData.h"
#include "tables/PropsMapXML.h"
#include "tables/SkillAnimationConfig.h"
#include "tables/SkillConfig.h"
#include "tables/SkillMapXML.h"
#include "tables/TollgateString.h"
#include "tables/VipDescribeXML.h"
#include "tables/WorldConfig.h"
#include "tables/XmlRow.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

// Gives each test its own empty folder as the only place where assets are searched, until the test
// sets others.
class Tables : public testing::Test {
protected:
    Tables() { assets::setFolders({m_folder.path()}); }

    // Writes the document over the previous "table.xml" and loads it into a new table, so tables
    // loaded earlier keep their rows. Pass false for wellFormed when the document is damaged: Load
    // must then return false, yet the rows it kept can still be examined.
    template <typename Table>
    const Table& load(std::string_view document, bool wellFormed = true) {
        m_folder.write("table.xml", document);
        auto table = std::make_unique<Table>();
        EXPECT_EQ(table->Load("table.xml"), wellFormed);
        return static_cast<Table&>(*m_tables.emplace_back(std::move(table)));
    }

    // An element whose values are given in order; the first attribute is "id" and the others have meaningless names.
    static std::string row(const std::string& name, std::initializer_list<std::string> values) {
        // For example, name "card" with the values 7 and 3 gives <card id='7' a2='3'/>. Values are
        // inserted as they are, so they must not contain an apostrophe or an ampersand.
        std::string element = '<' + name;
        int position = 0;
        for (const std::string& value : values) {
            element += (++position == 1 ? " id" : " a" + std::to_string(position)) + "='" + value + "'";
        }
        return element + "/>";
    }

    // A document of one element whose values are 1, 2, 3..., so that each field shows where it was read from.
    static std::string counting(const std::string& name) {
        // The outer element is needed because loaders such as the card table skip the root. A
        // table that reads fewer than seventeen values leaves the rest unread.
        return "<all>" +
               row(name,
                   {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"}) +
               "</all>";
    }

    TemporaryFolder m_folder;
    // Owns the tables behind the references that load() returns. Growing the vector moves only the
    // pointers, so those references stay valid for the whole test.
    std::vector<std::unique_ptr<XmlTable>> m_tables;
};

// Reading skips leading blanks, takes at most one sign and stops at the first character that is no
// digit. So "-3.9" gives -3, while "+-3" has no digit after its sign and gives 0.
TEST(TableNumbers, AreReadFromTheLeadingCharacters) {
    for (const auto& [digits, number] : std::initializer_list<std::pair<const char*, int>>{
             {"12abc", 12},
             {"abc", 0},
             {"", 0},
             {" \t+7", 7},
             {"-3.9", -3},
             {"+-3", 0},
             {"2147483647", 2147483647},
             {"4294967297", 0},  // not 1: a number that does not fit is no number
             {"-2147483649", 0},
             {"99999999999999999999", 0}}) {
        EXPECT_EQ(wholeNumber(digits), number) << digits;
    }
    // The exponent counts and the x ends the number: 1.5 times ten is 15.
    EXPECT_EQ(realNumber(" 1.5e1x"), 15.0f);
}

TEST_F(Tables, ReadEachFieldFromItsPosition) {
    // The numbers in the expectations are positions: innateSkillId is 13 because it is the
    // thirteenth value.
    EXPECT_THAT(load<CCardMapXML>(counting("any")).GetList(),
                ElementsAre(Pair(
                    1, testing::AllOf(
                           testing::Field(&CARDMAPXML::maxQuality, 4), testing::Field(&CARDMAPXML::pictureName, "11"),
                           testing::Field(&CARDMAPXML::iconName, "12"), testing::Field(&CARDMAPXML::innateSkillId, 13),
                           testing::Field(&CARDMAPXML::fateIds, "15"), testing::Field(&CARDMAPXML::vocation, 16),
                           testing::Field(&CARDMAPXML::attackStyle, 17)))));
    EXPECT_THAT(load<CEquipMapXML>(counting("any")).GetList(),
                ElementsAre(Pair(1, FieldsAre(1, "2", 3, 4, 5, 6, 7.0f, "8", 9, 10, "11", "12", 13))));
    EXPECT_THAT(load<CSkillConfig>(counting("any")).GetList(),
                ElementsAre(Pair(1, FieldsAre(2, StrikeStyle::Magic, StrikeStyle::Continuous, "5", "9"))));
    // Values 5, 6 and 11 reach no field of this table, so the expected fields jump over them.
    EXPECT_THAT(load<CMainTownData>(counting("any")).GetList(),
                ElementsAre(Pair(1, FieldsAre(1, 2, Point(3, 4), "7", "8", "9", "10", Point(12, 13)))));
    // This table is keyed by its third value, not its first: 1 and 2 form the point, and 3 is both
    // key and field.
    EXPECT_THAT(load<CEctypeEntryData>(counting("Entry")).GetList(),
                ElementsAre(Pair(3, FieldsAre(Point(1, 2), 3, 4, false))));
}

// The outer card is the root and is skipped despite its id. The row with n="3" has a value but no
// attribute called id, so it stores nothing, not even under 3. Of the two rows with id 2 the later
// one stands, and a field without an attribute reads as 0.
TEST_F(Tables, SkipTheRootAndRowsWithoutAnIdAndKeepTheLastOfOneId) {
    const auto& cards =
        load<CCardMapXML>(R"(<card id="1"><card id="2" n="old"/><card n="3"/><card/><card id="2" n="new"/></card>)");
    ASSERT_THAT(cards.GetList(), ElementsAre(Key(2)));
    EXPECT_EQ(cards.Find(2)->name, "new");
    EXPECT_EQ(cards.Find(2)->attackStyle, 0);
    EXPECT_EQ(cards.Find(3), nullptr);
}

// With no other folder to turn to, a damaged file still yields the rows completed before the
// damage. The third skill's tag never closes, so it is no row.
TEST_F(Tables, KeepWhatCameBeforeTheDamage) {
    EXPECT_THAT(load<CSkillMapXML>(R"(<all><skill id="1"/><other id="2"/><skill id="3" </all>)", false).GetList(),
                ElementsAre(Key(1)));
    // A dialogue is kept only once its element has ended: the second Tollgate is still open where
    // the document stops, so only the first remains.
    EXPECT_THAT(load<CDialogConfig>(R"(<all><Tollgate id="1"/><Tollgate id="2"><Talk/>)", false).GetList(),
                ElementsAre(Key(1)));
}

// A folder given before the pack is searched file by file: a damaged copy is named and the next folder's is read.
TEST_F(Tables, ADamagedCopyGivesWayToTheNextFoldersCopy) {
    m_folder.write("mod/table.xml", R"(<all><skill id="1"/><skill id="2" )");
    // The two copies have different ids, so the result shows which was read. Row 1 of the damaged
    // copy is complete, but it must not be mixed with the rows of the copy that replaces it.
    m_folder.write("pack/table.xml", R"(<all><skill id="3"/><skill id="4"/></all>)");
    assets::setFolders({m_folder / "mod", m_folder / "pack"});
    std::string console;
    // The sink holds a reference to the local string, so it has to be removed before that string
    // goes out of scope.
    setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
    CSkillMapXML skills;
    EXPECT_TRUE(skills.Load("table.xml"));
    // A second table reads the same damaged copy again. It must reach the same rows, and the
    // console must still hold just one line about the damage.
    CSkillMapXML again;
    EXPECT_TRUE(again.Load("table.xml"));
    setLogSink(nullptr);

    EXPECT_THAT(skills.GetList(), ElementsAre(Key(3), Key(4)));
    EXPECT_THAT(again.GetList(), ElementsAre(Key(3), Key(4)));
    EXPECT_EQ(console, "damaged file " + m_folder / "mod/table.xml" + ": line 1: unclosed token\n");
}

// A refusal names the copy that was read, not a damaged one passed over.
TEST_F(Tables, ARefusalNamesTheCopyThatWasRead) {
    // Both copies carry the same bad port, so only the path in the message can tell which of them
    // was read.
    m_folder.write("mod/config.xml", R"(<all><Connect port="99999")");
    m_folder.write("pack/config.xml", R"(<all><Connect port="99999" server="10.0.0.1"/></all>)");
    assets::setFolders({m_folder / "mod", m_folder / "pack"});
    std::string console;
    setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
    CAppConfig config;
    // A refused value does not make the load fail: the file is well formed, so the result is true
    // and the port reads as 0.
    EXPECT_TRUE(config.Load("config.xml"));
    setLogSink(nullptr);

    EXPECT_EQ(config.port(), 0);
    // Only the end is compared, because the line about the damaged copy comes first.
    EXPECT_THAT(console, testing::EndsWith("\n" + m_folder / "pack/config.xml" +
                                           ": port=\"99999\" is refused, since it is not a whole number from 1 to "
                                           "65535: write one such as port=\"47100\"\n"));
}

TEST_F(Tables, CountAsLoadedEvenWhenTheFileIsMissing) {
    CPropsMapXML goods;
    // The first call returns true although there is no such file, and that attempt is remembered.
    // Once the file exists, the second call returns false and does not read it, so the table stays
    // empty.
    EXPECT_TRUE(goods.loadOnce("late.xml"));
    m_folder.write("late.xml", counting("prop"));
    EXPECT_FALSE(goods.loadOnce("late.xml"));
    EXPECT_THAT(goods.GetList(), IsEmpty());
}

TEST_F(Tables, StageIdsKeepTheirLowBits) {
    // The first goods row comes before any stage and is dropped. The second follows the gamemap
    // row and becomes that stage's only drop.
    const auto& stages = load<CTollgateString>(
        "<all>" + row("goods", {"9"}) + row("gamemap", {"100103", "Ford", "Wet", "2", "3", "5", "60", "70", "m.png"}) +
        row("goods", {"1101", "3", "0", "50", "Sword", "s.png", "4"}) + "</all>");
    ASSERT_NE(stages.Find(100103), nullptr);
    // The key keeps the whole id, while the id field inside the record has 16 bits: 100103 less
    // 65536 is 34567. Look a stage up by its key, not by that field.
    EXPECT_THAT(*stages.Find(100103),
                FieldsAre(100103 - 65536, "Ford", "Wet", StageKind::Boss, 3, "5", "60", "70", "m.png",
                          ElementsAre(FieldsAre(1101, ItemKind::Equip, GoodsKind::None, 50, "Sword", "s.png", 4))));
}

// A port takes no other reading: whatever is not a number from 1 to 65535 is refused and reads as 0, each with one
// line in the same words that says what to write.
TEST_F(Tables, APortThatIsNoPortIsRefusedAndNamed) {
    // Blanks around the number are accepted, but a blank inside it, hexadecimal digits or a sign
    // that makes it negative are not. 65535 and 65536 mark the upper limit.
    for (const auto& [text, port] : std::initializer_list<std::pair<const char*, int>>{{"8080", 8080},
                                                                                       {" 80", 80},
                                                                                       {"80 ", 80},
                                                                                       {"99999", 0},
                                                                                       {"0", 0},
                                                                                       {"65535", 65535},
                                                                                       {"65536", 0},
                                                                                       {"abc", 0},
                                                                                       {"", 0},
                                                                                       {"0x1F90", 0},
                                                                                       {"8 0", 0},
                                                                                       {"-1", 0}}) {
        std::string console;
        setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
        const auto& config =
            load<CAppConfig>(std::string(R"(<all><Connect server="127.0.0.1" port=")") + text + R"("/></all>)");
        // Loading the same text again must add no second line, since the comparison below allows
        // one line at most. The reference to the first table stays valid, because load() keeps
        // every table.
        load<CAppConfig>(std::string(R"(<all><Connect server="127.0.0.1" port=")") + text + R"("/></all>)");
        setLogSink(nullptr);
        EXPECT_EQ(config.port(), port) << text;
        EXPECT_EQ(console, port != 0 ? ""
                                     : m_folder / "table.xml" + ": port=\"" + text +
                                           "\" is refused, since it is not a whole number from 1 to 65535: write "
                                           "one such as port=\"47100\"\n")
            << text;
    }
    std::string console;
    setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
    // An absent port also reads as 0, but silently. That differs from port="", which is refused
    // with a message.
    EXPECT_EQ(load<CAppConfig>(R"(<all><Connect server="127.0.0.1"/></all>)").port(), 0);
    setLogSink(nullptr);
    EXPECT_EQ(console, "");
}

// A whole number is read as atoi reads it; into a narrower field it keeps its low bits, and the console names it once.
// Only a number that fits no int is refused, and reads as 0. Reals follow strtod in the C locale.
TEST_F(Tables, ANumberThatDoesNotFitItsFieldIsNamed) {
    // One reading: the text, the accessor to call, the expected value and the start of the
    // expected message, where an empty line means silence. The value is a double because it can
    // hold each of the expected integers and floats exactly.
    struct Case {
        const char* text;
        std::function<double(const XmlValue&)> field;
        double read;
        std::string line;
    };
    const auto whole = [](const XmlValue& value) { return value.whole(); };
    const auto u16 = [](const XmlValue& value) { return value.u16(); };
    const auto u8 = [](const XmlValue& value) { return value.u8(); };
    const auto real = [](const XmlValue& value) { return value.real(); };
    const std::string refusedWhole = "is refused, since it is not a whole number from -2147483648 to 2147483647";
    // It stops before the limit itself, as only the beginning of a message is compared.
    const std::string refusedReal = "is refused, since it is not a real number of at most";
    // Narrowing keeps the remainder: 70000 less 65536 is 4464, and 300 less 256 is 44. The check
    // against int comes first, so 4294967297 is refused even for a 16-bit field instead of
    // becoming 1. A float ends a little above 3.4e38, which is why 3.5e38 is refused.
    for (const auto& [text, field, read, line] : std::initializer_list<Case>{
             {"65535", u16, 65535, ""},
             {"70000", u16, 4464, "does not fit its field, and is kept as 4464, its low 16 bits"},
             {"-1", u16, 65535, "does not fit its field, and is kept as 65535, its low 16 bits"},
             {"255x", u8, 255, ""},
             {"300", u8, 44, "does not fit its field, and is kept as 44, its low 8 bits"},
             {"-2147483648", whole, -2147483648.0, ""},
             {"2147483648", whole, 0, refusedWhole},
             {"-99999999999999999999", whole, 0, refusedWhole},
             {"4294967297", u16, 0, refusedWhole},
             {"abc", u16, 0, ""},
             {"3.4e38", real, 3.4e38f, ""},
             {"0x1A", real, 26, ""},
             {" +1.5e1x", real, 15, ""},
             {"3.5e38", real, 0, refusedReal},
             {"-1e999", real, 0, refusedReal},
             {"inf", real, 0, refusedReal},
             {"nan", real, 0, refusedReal}}) {
        std::string console;
        setLogSink([&console](std::string_view said) { console.append(said) += '\n'; });
        EXPECT_EQ(field(XmlValue(text, "a", "t.xml")), read) << text;
        // A second, separate value with the same text, attribute and file must not repeat the
        // message, so the count of lines below stays at one.
        field(XmlValue(text, "a", "t.xml"));
        setLogSink(nullptr);
        if (line.empty()) {
            EXPECT_EQ(console, "") << text;
        } else {
            EXPECT_TRUE(console.starts_with(std::string("t.xml: a=\"") + text + "\" " + line))
                << text << ": " << console;
            EXPECT_EQ(std::ranges::count(console, '\n'), 1) << text << ": " << console;
        }
    }
}

// The tables whose own rules keep low bits keep them, and a row whose id is refused is no row of id 0.
TEST_F(Tables, KeysKeepTheirLowBitsAndARefusedKeyStoresNothing) {
    // Too large for an int, so it is refused outright; 70000 and 65537 in the rows below do fit
    // one and are cut to 16 bits instead.
    constexpr const char* kTooWide = "99999999999";
    // 70000 is stored under 4464. If the refused id were taken as 0, a second row with the key 0
    // would appear.
    EXPECT_THAT(load<CSkillConfig>("<all>" + row("s", {"70000", "7"}) + row("s", {kTooWide, "8"}) + "</all>").GetList(),
                ElementsAre(Pair(4464, testing::Field(&SKILLEFFECT::animationCode, 7))));
    EXPECT_THAT(
        load<CMainTownData>("<all>" + row("f", {"70000", "-1"}) + row("f", {kTooWide, "1"}) + "</all>").GetList(),
        ElementsAre(Pair(4464, testing::Field(&MAINTOWNCONFIG::level, 65535))));
    EXPECT_THAT(load<CCardMapXML>("<all>" + row("c", {"1", "a"}) + row("c", {kTooWide, "b"}) + "</all>").GetList(),
                ElementsAre(Key(1)));
    // Here 65537 less 65536 leaves the key 1.
    EXPECT_THAT(
        load<CDebuffData>(std::string("<all><Debuff id=\"") + kTooWide + "\"/><Debuff id=\"65537\"/></all>").GetList(),
        ElementsAre(Key(1)));
    EXPECT_THAT(load<CWorldConfig>(R"(<all><Tollgate id="3" level="-1"/></all>)").GetList(),
                ElementsAre(Pair(3, testing::Field(&WORLDCONFIG::level, 65535))));
    const std::string wide = kTooWide;
    EXPECT_THAT(load<CSkillMapXML>(row("skill", {kTooWide})).GetList(), IsEmpty());
    EXPECT_THAT(load<CPropsMapXML>(row("prop", {kTooWide})).GetList(), IsEmpty());
    // The goods row follows a refused stage, so it must not be added to anything either.
    EXPECT_THAT(load<CTollgateString>("<all>" + row("gamemap", {kTooWide}) + row("goods", {"1"}) + "</all>").GetList(),
                IsEmpty());
    EXPECT_THAT(load<CMapTaskXML>("<all><maintask id='" + wide + "'/><title a='x'/></all>").GetList(), IsEmpty());
    EXPECT_THAT(load<CDialogConfig>("<all><Tollgate id='" + wide + "'><Talk/></Tollgate></all>").GetList(), IsEmpty());
    EXPECT_THAT(load<CNewPilotData>("<all><Pilot id='" + wide + "'><Guider/></Pilot></all>").GetList(), IsEmpty());
    // A holy monster gets its id from the insert that follows it, so refusing that id loses the
    // monster.
    EXPECT_THAT(
        load<CHolyDatbase>("<Secret><holyMonster n='Carp'/><insert i='" + wide + "'/></Secret>").getAllMonsterData(),
        IsEmpty());
    // What follows a refused row has no record to add to.
    EXPECT_THAT(load<CEctypeXML>(std::string("<all><ECTYPEID a=\"5\"/><ECTYPEID a=\"") + kTooWide +
                                 "\"/><GOODS a=\"9\"/></all>")
                    .GetList(),
                ElementsAre(Pair(5, testing::Field(&ECTYPECELL::drops, IsEmpty()))));
    // A refused frame or picture leaves frame 0 and picture 0 as they were, and its pictures and values go nowhere.
    const auto& animations = load<CPicAnimation>(
        "<all><a name='7'/><f id='0' time='0.5'/><pic n='0'/><file v='a'/>"
        "<pic n='" +
        wide + "'/><file v='b'/><f id='" + wide + "' time='2'/><pic n='0'/><file v='c'/></all>");
    ASSERT_NE(animations.Find(7), nullptr);
    const auto fileA = ElementsAre(Pair(0, testing::Field(&PICTUREATTRIBUTE::file, "a")));
    // Had the refused frame been read as frame 0, its time would be 2 here and its file c. Had the
    // refused picture been read as picture 0, the file would be b.
    EXPECT_THAT(animations.Find(7)->frames, ElementsAre(Pair(0, FieldsAre(0, 0.5f, fileA))));
    // Points after a refused area belong to no area; those before any area are area 0's.
    EXPECT_THAT(load<CAreaPath>("<all><Pos x='1' y='1'/><idx i='" + wide +
                                "'/><Pos x='2' y='2'/><idx i='3'/>"
                                "<Pos x='4' y='4'/></all>")
                    .GetList(),
                ElementsAre(Pair(0, ElementsAre(Point(1, 1))), Pair(3, ElementsAre(Point(4, 4)))));
}

// A picture's opacity is a whole number of which the low 8 bits count, without a word.
TEST_F(Tables, APicturesOpacityKeepsItsLowEightBits) {
    std::string console;
    setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
    // Each opacity belongs to the picture element before it, and all three pictures to frame 0.
    const auto& animations = load<CPicAnimation>(R"(<all><a name="7"/><f id="0"/>
        <pic n="0"/><opacity v="300"/><pic n="1"/><opacity v="-1"/><pic n="2"/><opacity v="128"/></all>)");
    setLogSink(nullptr);
    ASSERT_NE(animations.Find(7), nullptr);
    const auto& pictures = animations.Find(7)->frames.at(0).pictures;
    // 300 less 256 is 44, and the low eight bits of -1 are all set, which gives 255. These
    // readings print nothing, whereas the u8 accessor tested above names a number that it cuts.
    EXPECT_THAT(pictures, ElementsAre(Pair(0, testing::Field(&PICTUREATTRIBUTE::opacity, 44)),
                                      Pair(1, testing::Field(&PICTUREATTRIBUTE::opacity, 255)),
                                      Pair(2, testing::Field(&PICTUREATTRIBUTE::opacity, 128))));
    EXPECT_EQ(console, "");
}

// A loader whose root flag stays set reads the root of its second file as a row; one whose flag is reset does not.
TEST_F(Tables, ARootFlagThatStaysSetReadsTheSecondFilesRoot) {
    m_folder.write("a.xml", R"(<card id="1"><card id="2"/></card>)");
    m_folder.write("b.xml", R"(<card id="3"><card id="4"/></card>)");
    CCardMapXML cards;
    // In the first file card 1 is the root and is skipped. The flag is still set when the second
    // file starts, so its root, card 3, is stored like an ordinary row.
    ASSERT_TRUE(cards.Load("a.xml") && cards.Load("b.xml"));
    EXPECT_THAT(cards.GetList(), ElementsAre(Key(2), Key(3), Key(4)));

    m_folder.write("c.xml", R"(<Connect server="root" port="1"><Connect server="a" port="2"/></Connect>)");
    m_folder.write("d.xml", R"(<Connect server="root" port="3"/>)");
    CAppConfig config;
    // This loader skips the root of both files. The second file has nothing but a root, so the
    // server and port from the first file's inner element remain.
    ASSERT_TRUE(config.Load("c.xml") && config.Load("d.xml"));
    EXPECT_EQ(config.server(), "a");
    EXPECT_EQ(config.port(), 2);
}

// The two readers that say so when they cannot start.
TEST_F(Tables, TheHolyMonsterAndVipReadersSayWhenTheyCannotStart) {
    std::string console;
    setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
    CHolyDatbase holy;
    holy.Load("none.xml");
    CCVipDescribeXML vip;
    vip.Load("none.xml");
    m_folder.write("some.xml", "<VIP><Other/><Vip1 t=\"a\"/></VIP>");
    // Taken after both readers have failed to open a file. The next two loads find one, and the
    // final comparison shows that they add no message, even though the holy monster reader knows
    // none of its elements.
    const std::string before = console;
    vip.Load("some.xml");
    holy.Load("some.xml");
    setLogSink(nullptr);
    EXPECT_NE(before.find("加载神兽配置失败！\n"), std::string::npos) << before;
    EXPECT_NE(before.find("加载VIP介绍配置失败！\n"), std::string::npos) << before;
    EXPECT_EQ(console, before);
    (void)assets::misses();
}

TEST_F(Tables, CountsNeverReachPastTheAttributes) {
    // The first value claims two thousand million sections, but the row holds only one complete
    // group of first area, last area and picture. The lone 1003 after it makes no section. The
    // expected picture also shows that "scene/" is put in front of the name.
    const auto& paths = load<CAreaPath>("<all>" + row("map", {"2000000000", "1000", "1002", "a.jpg", "1003"}) +
                                        row("idx", {"1001"}) + row("Pos", {"12.7", "3"}) + "</all>");
    EXPECT_EQ(paths.getWorldMapNumber(), 1);
    EXPECT_THAT(paths.GetWorldSection(), ElementsAre(FieldsAre(1000, 1002, "scene/a.jpg")));
    // A position is cut to whole numbers, so 12.7 becomes 12.
    EXPECT_THAT(paths.GetList(), ElementsAre(Pair(1001, ElementsAre(Point(12, 3)))));
    // The row claims 99 numbers and has two, so two are read. It is also the document's root,
    // which this table does not skip.
    EXPECT_THAT(load<CEctypeEntryData>(row("Number", {"99", "2", "1"})).getWorldEctypeNumber(), ElementsAre(2, 1));
    EXPECT_THAT(
        load<CEntourageXML>("<all>" + row("card", {"7", "3"}) + row("entourage", {"1", "2", "3", "4", "5"}) + "</all>")
            .GetList(),
        ElementsAre(Pair(7, FieldsAre(3, ElementsAre(FieldsAre(1, 2, 3, 4))))));
}

TEST_F(Tables, IgnoreAContinuationThatHasNoRecord) {
    // Each element here continues a record in one of the tables below, and nothing before it opens
    // such a record. One document serves all the loaders: each must pass over its own strays as
    // well as the elements meant for others, and still report a good load.
    const std::string strays = R"(<all><GOODS a="1"/><addition a="1"/><entourage a="1"/><Guider/><Frame a="1"/><Talk/>
        <title a="x"/><goods goodstype="1"/><effect a="x"/><insert a="1"/><Vip1 a="x"/></all>)";
    EXPECT_THAT(load<CEctypeXML>(strays).GetList(), IsEmpty());
    EXPECT_THAT(load<CEmboitementXml>(strays).GetList(), IsEmpty());
    EXPECT_THAT(load<CEntourageXML>(strays).GetList(), IsEmpty());
    EXPECT_THAT(load<CNewPilotData>(strays).GetList(), IsEmpty());
    EXPECT_THAT(load<CFrameNumberData>(strays).GetList(), IsEmpty());
    EXPECT_THAT(load<CDialogConfig>(strays).GetList(), IsEmpty());
    EXPECT_THAT(load<CMapTaskXML>(strays).GetList(), IsEmpty());
    EXPECT_THAT(load<CHolyDatbase>(strays).GetList(), IsEmpty());
    EXPECT_THAT(load<CCVipDescribeXML>(strays).GetVipData().levels, IsEmpty());
}

TEST_F(Tables, MapTasksTakeTheLastValueOfAFieldAndRewardsByName) {
    // The title has two attributes and the last value wins, whatever its name. Rewards are read by
    // attribute name, so the order of goodstype and goodsid does not matter.
    const auto& tasks =
        load<CMapTaskXML>(R"(<all><maintask id="12" name="x"/><title a="first" b="last"/><gameid v="100103"/>
        <goods amount="9" goodstype="1" goodsid="2002"/><goods goodstype="4" amount="500"/></all>)");
    ASSERT_THAT(tasks.GetList(), ElementsAre(Key(12)));
    EXPECT_EQ(tasks.Find(12)->title, "last");
    // This field keeps the full stage id, unlike the 16-bit id inside the stage's own record, so
    // it can be used as the key of the stage table.
    EXPECT_EQ(tasks.Find(12)->gameid, 100103);
    // The fields are goodstype, goodsid and amount. The first reward ends with amount 0 although
    // its row says 9, while the second has no goodsid, reads it as 0 and keeps its 500.
    EXPECT_THAT(tasks.Find(12)->rewards, ElementsAre(FieldsAre(1, 2002, 0), FieldsAre(4, 0, 500)));
}

// An id that fits no int is refused and named, as in the other tables, and its fate is kept under no id.
TEST_F(Tables, FatesAreSixQuotedFieldsAndTheFirstOfAnIdStays) {
    std::string console;
    setLogSink([&console](std::string_view line) { console.append(line) += '\n'; });
    // Commas, line breaks and blanks between the quoted fields make no difference, and a seventh
    // field is ignored. The later fate with id 1 is dropped, as is the one whose last quote never
    // closes. 4294967298 is two more than 2 to the power of 32, so wrapping it would have produced
    // a fate 2.
    const auto& fates = load<CCAllotTeamWork>(
        "<all><f>\"1\", \"Cat &amp; Dog\"\n\"a\" \"b\" \"c\" \"d\" \"spare\"</f>"
        R"(<f>"1" "late" "a" "b" "c" "d"</f><f>"2" "open" "a" "b" "c" "d</f><f>"4294967298" "wide" "a" "b" "c" "d"</f>)"
        R"(<f>"3x" "three" "a" "b" "c" "d"</f></all>)");
    setLogSink(nullptr);
    // An id is read from its leading digits, so "3x" is stored as 3. The parser has already turned
    // the entity into a plain ampersand.
    EXPECT_THAT(fates.GetList(), ElementsAre(Pair(1, FieldsAre(1, "Cat & Dog", "a", "b", "c", "d")),
                                             Pair(3, FieldsAre(3, "three", "a", "b", "c", "d"))));
    EXPECT_EQ(console, m_folder / "table.xml" +
                           ": id=\"4294967298\" is refused, since it is not a whole number from -2147483648 to "
                           "2147483647\n");
}

TEST_F(Tables, AHolyMonsterNeedsItsInsertAndTheFirstOfAnIdStays) {
    // A monster collects its description and effects until the insert gives it an id and stores
    // it. Late repeats the id 5001 and is ignored, and Open never gets an insert, so neither
    // appears.
    const auto& holy =
        load<CHolyDatbase>(R"(<Secret><predella t="Altar"/><holyMonster n="Carp"/><describe t="Wet"/><effect t="1"/>
        <effect t="2"/><insert i="5001"/><holyMonster n="Late"/><insert i="5001"/><altar t="One"/><holyMonster n="Open"/></Secret>)");
    EXPECT_THAT(holy.getAllMonsterData(),
                ElementsAre(Pair(5001, FieldsAre(5001, "Carp", "Wet", ElementsAre("1", "2")))));
    // The predella and the altar feed the same list, in document order and regardless of the
    // monsters around them.
    EXPECT_THAT(holy.GetAlterMonster(), ElementsAre("Altar", "One"));
}

TEST_F(Tables, VipLevelsAreReadFromElementNames) {
    // The two Getvip elements fill the first two texts in order, whatever their attribute is
    // called. An element named ab is ignored, but Vip without digits still adds its text to the
    // level being read.
    const auto& vip =
        load<CCVipDescribeXML>(R"(<VIP><UserLvGetVip UserLv="10" b="20"/><Getvip WayOne="one"/><Getvip x="two"/>
        <Other/><Vip8 t="a" n="80"/><Vip8 t="b" n="1"/><ab t="too short"/><Vip t="no digits"/><Other/><Vip10 t="read as level 1"/>
        <Other/><Vip9 t="c" n="90"/><Vip10 t="d" n="100"/></VIP>)");
    // Vip9 and Vip10 end up in one record holding both texts, and that record is expected twice in
    // the list.
    const auto shared = FieldsAre(100, ElementsAre("c", "d"));
    // In the first level 80 stands although a later element says 1; in the shared one 100 stands
    // although an earlier element says 90. The text "read as level 1" appears in no level.
    EXPECT_THAT(vip.GetVipData(),
                FieldsAre("one", "two", ElementsAre(FieldsAre(80, ElementsAre("a", "b", "no digits")), shared, shared),
                          10, 20));
}

TEST_F(Tables, AnEffectOfTheSecondFileReplacesItsNamesake) {
    m_folder.write("a.xml", R"(<Effects><Effect n="ring"/><Frame s="old"/></Effects>)");
    m_folder.write(
        "b.xml", R"(<Effects><Frame s="stray"/><Effect n="ring" a="1" b="2" c="3" d="4"/><Frame s="new"/></Effects>)");
    CFrameNumberData effects;
    ASSERT_TRUE(effects.Load("a.xml") && effects.Load("b.xml"));
    // The whole effect is replaced, not extended, so the frame "old" is gone. The stray frame
    // precedes every effect of its own file and must not turn up in the ring either.
    EXPECT_THAT(effects.GetList(), ElementsAre(Pair("ring", FieldsAre(ElementsAre("new"), 1.0f, 2.0f, Point(3, 4)))));
}

TEST_F(Tables, AnAnimationCodeIsAGroupAndAnEntry) {
    // The second SkillType has no id, so it neither opens group 16 nor closes group 15, and the
    // entry after it still goes to 15.
    const auto& animations = load<CSkillAnimationConfig>(R"(<all><SkillType id="15"/><SkillType x="16"/>
        <AllValues type="3" a="1" b="2" c="3" d="4" e="5" f="6"/></all>)");
    // The code is the group times 100 plus the entry: 15 and 3 give 1503. Neither 1504 nor 1603
    // exists, since there is one entry and no group 16.
    ASSERT_NE(animations.Find(1503), nullptr);
    EXPECT_THAT(*animations.Find(1503), FieldsAre("1", "2", "4", "5", false));
    EXPECT_EQ(animations.Find(1504), nullptr);
    EXPECT_EQ(animations.Find(1603), nullptr);
    // Nor does a group or an entry whose id is refused fall into group 0.
    const auto& refused = load<CSkillAnimationConfig>(R"(<all><SkillType id="99999999999"/><AllValues type="3" a="1"/>
        <SkillType id="2"/><AllValues type="99999999999" a="1"/></all>)");
    // Group 2 may remain, but without its refused entry; no group at all may have gained one.
    EXPECT_THAT(refused.GetList(), testing::Each(Pair(testing::_, IsEmpty())));
}

TEST_F(Tables, ALaterTutorialReplacesItsNamesakeWithItsSteps) {
    // The first tutorial has two steps and the second only one, which makes it visible whether the
    // steps are replaced or added to.
    const auto& script = load<CNewPilotData>(R"(<all><Pilot id="3"><Guider/><Guider/></Pilot>
        <Pilot id="3"><Guider discription="Hi" guiderX="12.7" guiderY="5" panelTurn="1" cursorY="300" direction="2"/></Pilot></all>)");
    ASSERT_NE(script.findStep(3, 0), nullptr);
    // Positions are cut to whole numbers, so 12.7 becomes 12, and a cursor given only its y has an
    // x of 0.
    EXPECT_THAT(*script.findStep(3, 0),
                FieldsAre(Point(12, 5), false, Point(), true, Point(0, 300), ArrowDirection::Down, "Hi"));
    // Steps count from 0. Step 1 would still be there if the earlier tutorial's steps had
    // survived, and an index outside the list, negative ones included, gives a null pointer.
    EXPECT_EQ(script.findStep(3, 1), nullptr);
    EXPECT_EQ(script.findStep(3, -1), nullptr);
}

}  // namespace
}  // namespace tavik
