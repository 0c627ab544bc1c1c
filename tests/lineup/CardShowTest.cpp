/*
 * Checks how a card view picks its pictures from quality, stage and vocation, and what it answers
 * once it is off the stage. The fixture loads the card table first, because the figure that the
 * tests draw is looked up in it.
 */
#include "lineup/CardShow.h"

#include "engine/SystemMessage.h"
#include "support/ConnectedGame.h"
#include "tables/CardMapXML.h"

namespace tavik {
namespace {

class CardView : public ConnectedGame {
protected:
    CardView() {
        for (const char* atlas : {"01", "02", "03", "04", "05"}) {
            atlases::add(std::string("card/plist") + atlas + ".plist");
        }
        CCardMapXML::Get()->Load(CCardMapXML::kFile);
        figure = CCardMapXML::Get()->Find(1222)->pictureName;
    }

    std::string figure;
};

TEST_F(CardView, ShowsItsStageOnlyAboveTheLowestQuality) {
    CCardShow* view = place(&scene(), cardView({.picture = figure, .quality = 1, .maxQuality = 4, .stage = 3}));
    EXPECT_TRUE(shown("1.png"));
    EXPECT_FALSE(shown("+3"));
    // Going from quality 1 to 2 brings out the +3 that was held back until now.
    view->setQuality(2);
    view->ResetFrame(CCardShow::kBossQuality);
    EXPECT_TRUE(shown("+3"));
    EXPECT_TRUE(shown("bossframe.png"));
    EXPECT_FALSE(shown("1.png"));
    EXPECT_FALSE(cardView({.picture = "nobody.png"}));
}

TEST_F(CardView, TellsTheProfessionFromAVocationCode) {
    // Codes in the thousands count by their thousands, so 1999 gives 1 and 4000 gives 4, while 0
    // and 2 count as they are.
    for (const auto& [vocation, icon] :
         {std::pair{0, "boss.png"}, {1999, "balance.png"}, {2, "attack.png"}, {4000, "treat.png"}}) {
        place(&scene(), CCardShow::Create(figure))->setVocational(vocation);
        EXPECT_TRUE(shown(icon)) << vocation;
    }
    // 5000 comes down to 5, which is reported in a system message.
    CCardShow::Create(figure)->setVocational(5000);
    EXPECT_EQ(takeSystemMessages().at(0).text, "No this vocational witch id is 5");
}

TEST_F(CardView, IsEmptiedWhenItLeavesTheStage) {
    CCardShow* view = place(&scene(), CCardShow::Create(figure), {100, 100});
    EXPECT_TRUE(view->ChickPoint({100, 100}));
    view->removeFromParent();
    EXPECT_TRUE(view->getChildren().empty());
    EXPECT_FALSE(view->ChickPoint({100, 100}));
}

}  // namespace
}  // namespace tavik
