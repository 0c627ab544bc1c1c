/*
 * With one background picture withheld from the pack, the panel still exists and swallows a tap
 * meant for the counter beneath it, while its other pictures and its list stay absent.
 */
#include "drive/Stage.h"
#include "support/PackWithout.h"
#include "widgets/WidgetTest.h"

namespace tavik {
namespace {

using ImprovePanel = WidgetTest;

TEST_F(ImprovePanel, WithoutItsBackgroundIsOnlyAShadeThatBlocksTouches) {
    const PackWithout pack{"ui/loadbg.png"};
    pack.use();
    addCounter();
    scene().loadImproveFrame();
    pass(0.1f);
    EXPECT_TRUE(stage::find("CImprove"));
    EXPECT_FALSE(shown("ui/guanbi.png"));
    EXPECT_FALSE(shown("ui/propertyBg.png"));
    EXPECT_FALSE(stage::find("CImproveWayList"));
    tap(kWindowCentre);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace tavik
