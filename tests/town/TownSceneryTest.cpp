/*
 * Predicts 25 clouds by replaying the seeded random sequence, then builds the town layer and
 * compares. The order of draws is part of what is tested: kind, x, then y, so one extra draw would
 * shift the clouds after it.
 */
#include "engine/Random.h"
#include "town/MainTownLayer.h"
#include "widgets/WidgetTest.h"

namespace tavik {
namespace {

using TownScenery = WidgetTest;

TEST_F(TownScenery, EachCloudHasItsNumberAsTagAndStandsStillUntilTheFirstFrame) {
    constexpr std::uint32_t kSeed = 7;
    fixRandomSeed(kSeed);
    struct Cloud {
        int kind;
        Point at;
    };
    std::vector<Cloud> expected;
    Random random(kSeed);
    for (int i = 0; i < 25; ++i) {
        const int kind = random.below(3);
        const float x = static_cast<float>(random.below(2020) - 50);
        expected.push_back({kind, {x, static_cast<float>(random.below(320))}});
    }

    // No frame is run after this, so the positions compared are the starting ones.
    place(&scene(), createNode<CMainTownLayer>());
    Node* back = shown("ui/secretBG.jpg");
    ASSERT_NE(back, nullptr);
    const std::vector<Ref<Node>>& batches = back->getChildren();
    ASSERT_EQ(batches.size(), 3u);
    std::array<std::size_t, 3> seen{};
    for (int i = 0; i < 25; ++i) {
        const auto kind = static_cast<std::size_t>(expected[i].kind);
        // Clouds are grouped by kind, so a counter for each kind finds the next child in that
        // batch.
        const Node* cloud = batches[kind]->getChildren().at(seen[kind]++);
        EXPECT_EQ(cloud->getTag(), i);
        EXPECT_EQ(cloud->getPosition(), expected[i].at) << i;
    }
    fixRandomSeed(std::nullopt);
}

}  // namespace
}  // namespace tavik
