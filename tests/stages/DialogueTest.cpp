/*
 * Taps through the opening talk of an area whose number overflows a talk's id, and checks that the
 * request it ends with still carries the whole area.
 */
#include "stages/Dialogue.h"

#include "drive/Stage.h"
#include "stages/StageRules.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"
#include "tables/AllTables.h"

namespace tavik {
namespace {

using Dialogue = ConnectedGame;

TEST_F(Dialogue, AnAreaTooLargeForItsTalksIdStillEndsItsOpeningTalkWithTheStageList) {
    constexpr std::uint32_t kArea = 0x800003E9;  // 1001 with the top bit set: its opening talk is 1001's
    ASSERT_TRUE(loadAllTables());
    scene().replaceTalk(static_cast<int>(kArea * kStageIdsPerArea), static_cast<int>(kArea), 0);
    ASSERT_TRUE(stage::find("CDialogue"));
    Bytes request;
    // The limit of 50 taps turns a talk that never sends its request into a failed comparison.
    for (int line = 0; line < 50 && request.empty(); ++line) {
        tap(kWindowCentre);
        pass(0.1f);
        request = sent();
    }
    EXPECT_EQ(request, hexBytes("0708 800003E9"));
}

}  // namespace
}  // namespace tavik
