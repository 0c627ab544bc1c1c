/*
 * Offers for refining the cards that are idle and stand in no formation place, and words the
 * refusal when one is not taken.
 */
#include "cards/ForgeCardList.h"

#include "cards/ForgeMonster.h"
#include "data/User.h"

namespace tavik {
namespace {

// Places count from 1. A place whose card id is 0 is empty, whatever key it holds.
bool standsInFormation(int cardKey) {
    for (int number = 1; number <= kPlaceCount; ++number) {
        const FORMATION_PLAYER* place = CUser::Get()->GetFormation(number);
        if (place && place->cardKey == cardKey && place->cardId != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<CForgePicker::Item> CForgeCardList::getData() const {
    std::vector<Item> items;
    for (const CARDDATA* card : CUser::Get()->GetCardPackMap().records()) {
        if (isIdle(card->status) && !standsInFormation(card->key)) {
            items.push_back({{SoulSource::Card, card->cardId, card->key}, card->name, card->iconFile, card->quality});
        }
    }
    return items;
}

// Reading the spill flag clears it, so a later refusal for another reason gets the other words.
const char* CForgeCardList::refusalKey(CForgeMonster& refinery) const {
    const bool spilt = refinery.getSpill();
    refinery.setSpill(false);
    return spilt ? "J_HUNDIANGUOGAO" : "J_DDAOZDDJ";
}

}  // namespace tavik
