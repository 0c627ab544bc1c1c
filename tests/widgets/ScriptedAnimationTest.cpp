/*
 * Plays animations described by a small XML script and checks which pictures stand on the stage at
 * given times. The fixture writes the script to a temporary folder, loads it into both the picture
 * and the effect tables, and starts a bare scene. The tests then step the director by hand and
 * look at the pictures inside the player node. Covered are mirroring, clearing, nesting, the
 * hand-over from cut-in to effect, and unknown or refused ids.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TemporaryFolder.h"
#include "tables/AnimationTable.h"
#include "widgets/PlayAnimation.h"
#include "widgets/PlayerComeOn.h"
#include "widgets/PlayerEffect.h"

namespace tavik {
namespace {

// Three frames of a second each. The first shows one picture for itself and one for all three, and nests itself.
constexpr std::string_view kScript = R"(<all><animation name="1">
  <frame id="0" time="1">
    <pic n="1"/><file v="cut1.png"/><posx v="100"/><posy v="50"/><rotate v="30"/>
    <pic n="2"/><file v="cut2.png"/><clearFrame v="3"/>
    <pic n="3"/><type v="3"/><file v="1"/><posx v="40"/>
  </frame>
  <frame id="1" time="1"/><frame id="2" time="1"/><frame time="1" id="3"/><frame id="4" time="1"/>
</animation></all>)";

class ScriptedAnimation : public testing::Test {
protected:
    ScriptedAnimation() {
        // The order matters: the file has to exist and its folder has to be set before the two
        // tables load it by its bare name.
        m_folder.write("script.xml", kScript);
        assets::setFolders({m_folder.path(), assets::builtPackFolder()});
        atlases::add("effect/skill1.plist");
        CPicAnimation::Get()->Load("script.xml");
        CPlayerEffectXML::Get()->Load("script.xml");
        director().runWithScene(make<Scene>());
        pass(0.1f);
    }
    // This body runs before the members are destroyed, so the director shuts down while the
    // temporary folder still exists.
    ~ScriptedAnimation() override { director().shutDown(); }

    static void pass(float seconds) {
        constexpr float kFrame = 0.025f;
        // Rounding keeps the number of steps exact when the division falls slightly short: 1.6 s
        // is 64 steps, where cutting off could give 63.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            director().step(kFrame);
        }
    }
    // The pictures hang under the player's first child. Once the animation has emptied itself
    // there is no such child and at throws, so the end is checked on the player's own children.
    static const std::vector<Ref<Node>>& picturesOf(Node* player) { return player->getChildren().at(0)->getChildren(); }

    TemporaryFolder m_folder;
};

TEST_F(ScriptedAnimation, ClearsEachPictureAtItsFrameAndEndsAtAGap) {
    Node* animation = place(director().getRunningScene(), CPlayAnimation::createAnimation(1, true));
    // The script's third picture is a nested animation, which this player leaves out; the effect
    // player below shows all three.
    ASSERT_EQ(picturesOf(animation).size(), 2u);
    const Node* first = picturesOf(animation).front();
    // The second argument mirrors the animation: x becomes 960 - 100 = 860 and a rotation of 30
    // becomes 360 - 30 = 330.
    EXPECT_EQ(first->getPosition(), Point(860, 50));
    EXPECT_EQ(first->getRotation(), 330);
    EXPECT_EQ(first->getScaleY(), 2);

    pass(2.5f);
    // The first picture was cleared after its single frame, so the pointer taken above must not be
    // used any more. The second one lasts for three frames and is still there.
    ASSERT_EQ(picturesOf(animation).size(), 1u);
    EXPECT_EQ(picturesOf(animation).front()->describe(), "cut2.png");
    pass(1);
    EXPECT_TRUE(animation->getChildren().empty());
}

TEST_F(ScriptedAnimation, ACutInGoesOnToItsEffectWhichEmptiesIt) {
    auto* cutIn = place(director().getRunningScene(), CPlayerComeOn::createPlayerAnimation(1, 10, true));
    auto* unknown = place(director().getRunningScene(), CPlayerComeOn::createPlayerAnimation(99, 20, false));
    pass(1.6f);
    // An id with no animation has nothing to play and must still count as finished, or whoever
    // waits for it would wait forever.
    EXPECT_TRUE(unknown->isFinished());
    EXPECT_FALSE(cutIn->isFinished());
    ASSERT_EQ(cutIn->getChildren().size(), 1u);
    ASSERT_EQ(picturesOf(cutIn->getChildren().front()).size(), 3u);
    // In the mirrored effect the nested picture's x changes sign, from 40 to -40.
    EXPECT_EQ(picturesOf(cutIn->getChildren().front()).back()->getPosition(), Point(-40, 0));

    pass(3.2f);
    EXPECT_TRUE(cutIn->isFinished());
    EXPECT_TRUE(cutIn->getChildren().empty());
}

// A nested id that fits no whole number is no animation 0: nothing is nested, and a nested 0 is still animation 0.
TEST_F(ScriptedAnimation, ANestedIdThatIsRefusedNestsNothing) {
    m_folder.write("more.xml", R"(<all><animation name="0"><frame id="0" time="1"><pic n="0"/><file v="cut1.png"/>
        </frame></animation><animation name="2"><frame id="0" time="1"><pic n="0"/><type v="3"/>
        <file v="99999999999"/><pic n="1"/><type v="3"/><file v="0"/></frame></animation></all>)");
    CPicAnimation::Get()->Load("more.xml");
    CPlayerEffectXML::Get()->Load("more.xml");
    Node* effect = place(director().getRunningScene(), CPlayerEffect::createEffect(2, false));
    // The id 99999999999 is beyond 2147483647, the largest 32-bit int, so the first picture is
    // left out and the nested animation 0 is the one that remains.
    ASSERT_EQ(picturesOf(effect).size(), 1u);
    EXPECT_EQ(picturesOf(picturesOf(effect).front()->getChildren().at(0)).size(), 1u) << "animation 0's picture";
}

}  // namespace
}  // namespace tavik
