/*
 * Feeds hex packets to the helper data and compares what is read from them, or sent in return,
 * with expected values. Numbers travel with the high byte first, and a zero closes a list of keys.
 */
#include "lineup/HelperData.h"

#include "data/Backpacks.h"
#include "support/ConnectedGame.h"
#include "support/Wire.h"
#include "tables/AllTables.h"

namespace tavik {
namespace {

using HelperData = ConnectedGame;

TEST_F(HelperData, ReadsTheValuesTheAttributesAndTheHelpers) {
    // Three value and bonus pairs come first, so 00011170 is the third value, 70000. Then 0019 and
    // 0005 are the healing attribute's 25 and 5, and 1775 is card key 6005.
    receive(hexBytes("0462 00000001 00000002 00000003 00000004 00011170 00000006 03EC 0019 0005 0000 03 1775 0150 00"));
    const CHelperData& data = *scene().getHelperData();
    EXPECT_EQ(data.getHelperAttribute().values, (std::array{1U, 3U, 70000U}));
    EXPECT_EQ(data.getHelperAttribute().bonuses, (std::array{2U, 4U, 6U}));
    const auto [kind, value, bonus] = data.attributes().at(0);
    EXPECT_EQ(std::tuple(kind, value, bonus), std::tuple(AttributeKind::Healing, 25, 5));
    const auto [slotCode, cardKey, share] = data.getActivateHelperList().at(0);
    EXPECT_EQ(std::tuple(slotCode, cardKey, int{share}), std::tuple(3, 6005, 80));
    EXPECT_EQ(data.getHandleNumber(), 1);
}

TEST_F(HelperData, AsksForEachPendingCardOnceInKeyOrder) {
    CHelperData data;
    for (const int key : {6005, 6001, 6005}) {
        data.setCardIdxUpdata(key);
    }
    // Asking empties the pending set, so the second request below carries no keys, only the
    // closing zero.
    data.requestCardInfo();
    EXPECT_EQ(sent(), hexBytes("0465 1771 1775 0000"));
    data.requestCardInfo();
    EXPECT_EQ(sent(), hexBytes("0465 0000"));
}

TEST_F(HelperData, ACardUpdateKeepsTheStatusAndReadsPastAnUnknownCard) {
    loadAllTables();
    CUser::Get()->GetCardPackMap().put(6001, {.cardId = 1222, .status = CardStatus::Helper});
    scene().loadHelperData();
    const std::string card = " 04C6 0009 00000000 00000064 0000 0000 00000005 00000006 0001 00 1772 0000 ";
    // 17D3 is key 6099, which the pack lacks. Its body must still be read to the end, or 1771, the
    // held card 6001, would be looked for in the wrong place.
    receive(hexBytes("0466 17D3" + card + "1771" + card + "0000"));

    const CARDDATA& held = *getCardDataFromPackage(6001);
    EXPECT_EQ(std::tuple(held.level, held.helperOf, held.status), std::tuple(9, 6002, CardStatus::Helper));
    EXPECT_EQ(getCardDataFromPackage(6099), nullptr);
    EXPECT_EQ(scene().getHelperData(), nullptr);
    EXPECT_EQ(sent(), hexBytes("03F0"));
}

}  // namespace
}  // namespace tavik
