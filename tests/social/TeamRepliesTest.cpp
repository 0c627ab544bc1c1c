/*
 * Feeds raw server messages to the connected game and checks the rooms and members that the
 * scene's data then holds; each message builds on those before it. A separate test covers line
 * breaks in descriptions.
 */
#include <gmock/gmock.h>

#include "social/EctypeData.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class TeamReplies : public ConnectedGame {
protected:
    TeamReplies() { scene().ectypeData(); }

    static CEctypeData& data() { return *scene().getEctypeData(); }
    void arrive(const std::string& hex) { receive(hexBytes(hex)); }
};

TEST_F(TeamReplies, PagesAndChangesListEachRoomOnce) {
    arrive("0BC3 01 0007 'Mei'20 01");
    // The page repeats room 7, whose count goes from 1 to 6 without a second entry; the closing 00
    // makes the game ask for the next page.
    arrive("0BB9 01 05 0A 0007 'Mei'20 06 02 0008 'Bo'20 01 01 0000 00");
    EXPECT_EQ(sent(), hexBytes("0BB9"));
    arrive("0BB9 01 05 0A 0009 'Lu'20 02 03 0000 01");
    arrive("0BC3 02 0009 'Lu'20 03");
    arrive("0BC3 03 0008 'Bo'20 00");
    arrive("0BC3 03 0063 'Nobody'20 00");
    EXPECT_THAT(data().getAllRoomList(),
                ElementsAre(FieldsAre(7, "Mei", 6, RoomState::Full), FieldsAre(9, "Lu", 3, RoomState::Fighting)));
}

TEST_F(TeamReplies, AMemberOutsideTheSixPlacesIsPassedOver) {
    // The three places are 7, 0 and 6: only the last lies within 1 to 6, and it fills the final
    // entry.
    arrive("0BBC 01 0A 07 00000001 'Far'20 0003 00 0A 00 00000002 'Off'20 0003 00 15 06 00000007 'Mei'20 0009 02 00");
    const TeamMembers& members = data().getEctypeTeamList();
    EXPECT_EQ(std::ranges::count_if(members, &TEAMMEMBER::isPresent), 1);
    EXPECT_THAT(members.back(), FieldsAre(21, 7u, "Mei", 9, MemberKind::Helper));
}

TEST(TeamRules, TheSecondBreakOfADescriptionLeavesAnEmptyLine) {
    EXPECT_EQ(dungeonDescription("a%sb%sc%s%n"), "a\nb\n\nc\n%n");
    // Five of the six %s become breaks, and the sixth stays as text.
    EXPECT_EQ(dungeonDescription("1%s2%s3%s4%s5%s6%s 9%%"), "1\n2\n\n3\n4\n5\n6%s 9%");
}

}  // namespace
}  // namespace tavik
