/*
 * Checks the small pictures built from game data: item and card icons, card frames, timed effects
 * and the tutorial hand. Icons are compared through the descriptions of their children, in child
 * order, so both the chosen pictures and their stacking are fixed. The effect tests first load a
 * frame table and an atlas, then let time pass and watch weak pointers to see which nodes remove
 * themselves.
 */
#include <gmock/gmock.h>

#include "engine/SystemMessage.h"
#include "support/Tags.h"
#include "tables/FrameNumberData.h"
#include "widgets/Effects.h"
#include "widgets/Guide.h"
#include "widgets/ItemIcon.h"
#include "widgets/WidgetTest.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using Icon = WidgetTest;

constexpr std::string_view kPicture = "ui/coin.png";

std::vector<std::string> childrenOf(const Node* node) {
    std::vector<std::string> described;
    for (const Node* child : node->getChildren()) {
        described.push_back(child->describe());
    }
    return described;
}

TEST_F(Icon, CarriesTheFrameCountAndBadgesOfItsItem) {
    // A count of 0 is still drawn as a badge here, whereas a card icon given 0 in its fourth
    // argument shows no plus text and one given 2 shows "+2".
    EXPECT_THAT(childrenOf(getShop(3, kPicture, 0)), ElementsAre("ui/propsBg_blue.png", "ui/numBg.png", "0"));
    EXPECT_THAT(childrenOf(getShop(true, 9, kPicture)), ElementsAre("ui/propsBg2.png", "ui/hunpo.png"));
    EXPECT_THAT(childrenOf(getShop(2, kPicture, true, GoodsKind::LastFragment)),
                ElementsAre("ui/propsBg_green.png", "ui/debris.png"));
    EXPECT_THAT(childrenOf(getCardIcon(4, 0, kPicture, 0, CardStatus::IdleWithHelpers)),
                ElementsAre("ui/propsBg_purple.png", "ui/flag.png"));
    EXPECT_THAT(childrenOf(getCardIcon(5, 0, kPicture, 2, CardStatus::InLineupWithHelpers)),
                ElementsAre("ui/propsBg_gold.png", "+2", "ui/flag.png", "ui/fight.png"));
    // The result can be null, so a caller has to check it before placing the icon.
    EXPECT_FALSE(getCardIcon(1, 3, "icon/none.png", 1, CardStatus::Helper));
}

TEST_F(Icon, AQualityFrameIsGoldFromTheTopQualityUp) {
    // Quality 0 shares the frame of quality 1, and values above 5 stay gold instead of running
    // past the last frame.
    for (const auto& [quality, frame] : {std::pair{0, "ui/propsBg1.png"},
                                         {1, "ui/propsBg1.png"},
                                         {2, "ui/propsBg_green.png"},
                                         {5, "ui/propsBg_gold.png"},
                                         {6, "ui/propsBg_gold.png"},
                                         {99, "ui/propsBg_gold.png"}}) {
        EXPECT_THAT(childrenOf(pGetEffectIcon(quality, kPicture)), ElementsAre(frame)) << "quality " << quality;
    }
}

TEST_F(Icon, AnUnknownCardFrameIsReported) {
    // An unknown quality still gets a usable frame name; the error goes to the system messages,
    // where the next line picks it up.
    EXPECT_EQ(getCardFrame(6), "card/bigwhite.png");
    EXPECT_EQ(takeSystemMessages().at(0).title, "tag = 6 error");
}

class Effect : public WidgetTest {
protected:
    Effect() {
        CFrameNumberData::Get()->Load(CFrameNumberData::kUiFile);
        atlases::add("effect/normal.plist");
    }
};

TEST_F(Effect, RemovesItselfAfterItsFramesUnlessEndlessOrUnknown) {
    const auto frames = static_cast<float>(CFrameNumberData::Get()->findEffect("ring")->frames.size());
    const Weak<Node> once = place(&scene(), effectOnce("ring"));
    const Weak<Node> endless = place(&scene(), effectForever("ring"));
    const Weak<Node> unknown = place(&scene(), effectOnce("no such effect"));
    // A frame lasts 0.1 s. If the effect had 10 frames, the two checks would fall at 0.95 s and
    // 1.05 s, on either side of its end at 1.0 s.
    pass(0.1f * frames - 0.05f);
    EXPECT_TRUE(once);
    pass(0.1f);
    EXPECT_FALSE(once);
    EXPECT_TRUE(endless);
    // An effect with an unknown name has no last frame to end on, so it stays until something else
    // removes it.
    EXPECT_TRUE(unknown);
}

TEST_F(Effect, TheTutorialHandSwingsTowardsTheSpotAndLetsTouchesThrough) {
    addCounter();
    // After 0.6 s the hand is 68 from the spot on the side asked for: 480 - 68 = 412, 480 + 68 =
    // 548 and 320 + 68 = 388.
    for (const auto& [side, near] :
         {std::pair{HandSide::Left, Point{412, 320}}, {HandSide::Right, {548, 320}}, {HandSide::Above, {480, 388}}}) {
        SprogPilot(&scene(), kWindowCentre, side, "guide/pilotnpc1.png", {.textKey = "J_TS"});
        pass(0.6f);
        EXPECT_EQ(shown("guide/pilot.png")->getPosition(), near);
        tap(kWindowCentre);
        removeSprogPilot(&scene());
    }
    EXPECT_EQ(clicks, 3);
    // Each round has to take its whole guide away again, which leaves the counter button as the
    // scene's one child.
    EXPECT_EQ(scene().getChildren().size(), 1u);
}

TEST_F(Effect, TheTwoGuidesCarryTheirTagsAndWordTheirBoxesInTheirOwnFaces) {
    Node* hint = place(&scene(), plainLayer());
    SprogPilot(&scene(), kWindowCentre, HandSide::Left, "guide/pilotnpc1.png", {.textKey = "J_TS"});
    feebleGuide(hint, kWindowCentre, 90, hint, {.textKey = "J_TS"});
    // The two guides use separate tag ranges, 99997 to 99999 and 9997 to 9999.
    expectTags(&scene(), {{{99997}, "CLayerMask"}, {{99998}, "guide/pilotnpc1.png"}, {{99999}, "guide/msgbox.png"}});
    expectTags(hint, {{{9997}, "guide/pilot.png"},
                      {{9998}, "guide/pilotnpc1.png"},
                      {{9999}, "guide/msgbox.png"},
                      {{9999, 1}, text("J_TS")}});
    const auto faceIn = [](const Node* box) {
        // If the first child is not a label the cast gives null and the empty font name makes the
        // comparison fail, with no null pointer followed.
        const auto* words = dynamic_cast<const Label*>(box->getChildren().at(0).get());
        return words ? words->getStyle().font : "";
    };
    EXPECT_EQ(faceIn(scene().getChildByTag(99999)), "Helvetica");
    EXPECT_EQ(faceIn(hint->getChildByTag(9999)), "Arial");
}

}  // namespace
}  // namespace tavik
