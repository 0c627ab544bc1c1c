/*
 * Feeds the game lists whose every page announces another and checks that it stops asking at the
 * bound, says so once in the log and goes on with what it has. The parameterized test runs each
 * entry of kLists through the same steps; a separate test covers the backpacks, where reaching the
 * bound during the download has to lead on to the next part.
 */
#include "net/PageBound.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <functional>

#include "data/MessageData.h"
#include "data/User.h"
#include "engine/Log.h"
#include "shop/BoxListData.h"
#include "social/NewFriendData.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"
#include "tables/AllTables.h"

namespace tavik {
namespace {

using testing::HasSubstr;

/// A list that the server sends in pages, with a page that says more follow.
struct PagedList {
    const char* name;
    std::function<void()> open;  ///< what holds the list before its first page
    std::string page;
    std::string nextRequest;
    std::string afterLastPage;                          ///< what the game asks once it stops
    std::function<bool()> shown = [] { return true; };  ///< whether what was read is shown
};

// The bytes are in the notation of hexBytes: hex digits, and quoted texts followed by the width of
// their field. An empty afterLastPage means that the game asks for nothing more. Mail and Friends
// carry one record a page, so their lists must end up with exactly kMostPages records.
const PagedList kLists[] = {
    {"Mail", [] { scene().setMessageData(std::make_shared<CMessageData>()); },
     "0788 01 'Heading'30 'Body'128 'Date'12 'Key'33 00 00", "0787", "",
     [] { return scene().getMessageData()->getMailDataList().size() == CPageBound::kMostPages; }},
    {"Friends", [] { scene().friendData(); }, "0641 0009 00000007 'Mei'20 0000012C 15 'note'20 01 00 0000 00", "0640",
     "",
     [] {
         return scene().getFriendManage() &&
                scene().getNewFriendData()->getPlayerListData().size() == CPageBound::kMostPages;
     }},
    {"PlayerLineup", [] { scene().friendData(); }, "064C 00 00", "064B 00000000", ""},
    {"DungeonRooms", [] { scene().ectypeData(); }, "0BB9 00 00 00 0000 00", "0BB9", ""},
    {"TodaysBoxShop", [] { scene().setBoxListData(std::make_shared<CBoxListData>()); }, "097A 00 00", "0979", ""},
    {"TodaysBoxExchanges", [] { scene().setBoxListData(std::make_shared<CBoxListData>()); }, "097C 00 00", "097B", ""},
    {"Handbook", [] {}, "0458 00 00", "0457 00", ""},
    {"Rewards", [] {}, "0839 0000 01", "0838 01", "", [] { return scene().getRewardPanel() != nullptr; }},
    {"ActivityDungeons", [] {}, "070F 00000000 01", "070E 00000000", ""},
    {"Souls", [] {}, "03FF 0000 00", "03FF", ""},
    {"HolyMonsters", [] {}, "0400 0000 00", "0400", "", [] { return scene().getHolyMonster() != nullptr; }},
    {"BaseSkills", [] {}, "0401 0000 00", "0401", ""},
    {"Fragments", [] {}, "0CE4 0000 00", "0CE4", ""},
};

class PageBound : public ConnectedGame, public testing::WithParamInterface<PagedList> {
protected:
    PageBound() {
        loadAllTables();
        CUser::Get()->initAllBackpack();
        setLogSink([this](std::string_view line) { console.emplace_back(line); });
    }
    // The sink writes to console, so it has to be gone before that member is destroyed.
    ~PageBound() override { setLogSink(nullptr); }

    std::vector<std::string> console;
};

TEST_P(PageBound, AListThatNeverEndsStopsAtTheBoundAndIsShown) {
    const PagedList& list = GetParam();
    list.open();
    const Bytes page = hexBytes(list.page);
    // Pages 1 to kMostPages - 1 each make the game ask for another. The page received after the
    // loop is the one that reaches the bound.
    for (std::size_t read = 1; read < CPageBound::kMostPages; ++read) {
        receive(page);
        ASSERT_EQ(sent(), hexBytes(list.nextRequest)) << "page " << read;
    }
    // Leaves only the lines that the last page causes, of which exactly one may speak of pages.
    console.clear();
    receive(page);
    EXPECT_EQ(sent(), hexBytes(list.afterLastPage));
    ASSERT_EQ(std::ranges::count_if(console, [](const auto& line) { return line.find("pages") != std::string::npos; }),
              1);
    // The first two bytes are the reply's id, for Mail 07 88 = 1928. The 1024 is written out and
    // has to change together with kMostPages.
    EXPECT_THAT(console, testing::Contains(
                             HasSubstr(fmt::format("reply {}: the server sent 1024 pages", page[0] << 8 | page[1]))));
    EXPECT_TRUE(list.shown());

    // The count starts again: the next list is asked for to its end.
    receive(page);
    EXPECT_EQ(sent(), hexBytes(list.nextRequest));
}

TEST_F(PageBound, ABackpackThatNeverEndsInTheDownloadLeadsOnToTheNextPart) {
    receive(reply(Reply::GameLogin).u8(10));
    sent();
    // The parts do not follow one another by number: after 03F3 comes 03FF, the souls, and 03F4
    // leads to 03F0. This test has no parameter, so GetParam must not be called in it.
    for (const auto& [pack, nextPart] :
         {std::pair{"03F1", "03F2"}, {"03F2", "03F3"}, {"03F3", "03FF"}, {"03F4", "03F0"}}) {
        const Bytes page = hexBytes(std::string(pack) + " 0000 00");
        for (std::size_t read = 1; read < CPageBound::kMostPages; ++read) {
            receive(page);
            ASSERT_EQ(sent(), hexBytes(pack)) << pack << " page " << read;
        }
        receive(page);
        EXPECT_EQ(sent(), hexBytes(nextPart)) << pack;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, and no name twice, which
// the entries of kLists have to respect.
INSTANTIATE_TEST_SUITE_P(EveryList, PageBound, testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavik
