/*
 * Decides for each way of growing stronger whether the player can follow it now. parseWay() turns
 * a line of text into a code with a title and description, and the code's digits give the kind of
 * way and, for card ways, what is improved. stateOf() then answers from the town function behind
 * the way or, for card ways, by testing the cards of the line-up and what they wear until one
 * could gain. It works on the player's current data and changes nothing.
 */
#include "town/ImproveWays.h"

#include <algorithm>
#include <sstream>

#include "core/CardRules.h"
#include "data/CardManager.h"
#include "data/User.h"
#include "tables/XmlRow.h"
#include "town/TownFunctions.h"

namespace tavik {
namespace {

constexpr int kTopSkillLevel = 10;

bool canLearn(const SKILLDATA& skill) {
    return skill.level < kTopSkillLevel;
}

// Each quality has its own threshold: white from level 15, green from 40, blue from 75. Any other
// quality can't be promoted.
bool canPromote(const CARDDATA& card) {
    return (card.quality == kQualityWhite && card.level >= 15) || (card.quality == kQualityGreen && card.level >= 40) ||
           (card.quality == kQualityBlue && card.level >= 75);
}

// A key without a record in the pack is passed over, so empty places need no check by the caller.
template <class Record, class Keys, class Test>
bool anyWorn(const Pack<Record>& pack, const Keys& keys, Test test) {
    return std::ranges::any_of(keys, [&](int key) { return pack.find(key) && test(*pack.find(key)); });
}

bool canImprove(const FORMATION_PLAYER& place, const CARDDATA& card, CardWay way) {
    CUser& user = *CUser::Get();
    // The limit grows with the player: at player level 20, a piece of level 39 still qualifies and
    // one of level 40 does not.
    const auto canStrengthen = [](const EQUIPDATA& piece) { return piece.level < 2 * player().level; };
    const auto canAdvance = [](const EQUIPDATA& piece) {
        return piece.stage < getMaxStage(AdvanceType::Equip, piece.quality);
    };
    switch (way) {
        case CardWay::Promote: return canPromote(card);
        case CardWay::LevelUp: return card.level < getCardLvBuyStage(card.quality, card.stage);
        case CardWay::Potential: return card.potential < card.maxPotential;
        case CardWay::Advance: return card.stage < getMaxStage(AdvanceType::Card, card.quality);
        case CardWay::Skills:
            // The card's own skill and the skills worn beside it lie in different packs, so each
            // pack is searched with its own keys.
            return anyWorn(user.getBaseSkillPackMap(), std::array{card.baseSkillKey}, canLearn) ||
                   anyWorn(user.GetSkillPackMap(), place.skillKeys, canLearn);
        case CardWay::Strengthen: return anyWorn(user.GetEquipPackMap(), place.equipKeys, canStrengthen);
        case CardWay::AdvanceEquipment: return anyWorn(user.GetEquipPackMap(), place.equipKeys, canAdvance);
        default: return false;
    }
}

WayState stateOfFunction(TownId id) {
    const MAINTOWNCONFIG* function = townFunction(id);
    return !function ? WayState::NoButton : isLocked(*function) ? WayState::Closed : WayState::Open;
}

WayState stateOfCardWay(CardWay way) {
    // These three ways also depend on the card advance function. Only a locked function closes
    // them; if it has no entry, the cards alone decide.
    const bool gated = way == CardWay::Promote || way == CardWay::Potential || way == CardWay::Advance;
    const bool locked = gated && stateOfFunction(TownId::CardAdvance) == WayState::Closed;
    return !locked && _isMatchCard(way) ? WayState::Open : WayState::Closed;
}

}  // namespace

// For example, "1002;Title;Text" gives code 1002, which is kind Card and card way Potential. Text
// after a third semicolon is dropped.
ImproveWay parseWay(std::string_view entry) {
    std::istringstream pieces{std::string(entry.substr(0, kWayTextLimit))};
    std::string code;
    ImproveWay way;
    for (std::string* piece : {&code, &way.title, &way.description}) {
        std::getline(pieces, *piece, ';');
    }
    way.code = wholeNumber(code);
    return way;
}

WayState stateOf(const ImproveWay& way) {
    switch (way.kind()) {
        case WayKind::Card: return stateOfCardWay(way.cardWay());
        case WayKind::Recruit:
        case WayKind::Formation: return WayState::Open;
        case WayKind::Goods: return stateOfFunction(TownId::Altar);
        case WayKind::SoulRefining: return stateOfFunction(TownId::SoulRefining);
    }
    // Reached by codes outside 1000 to 5999, including the 0 of an entry without a code.
    return WayState::NoButton;
}

bool _isMatchCard(CardWay way) {
    // Any is answered before the line-up is looked at, so it is open even when no card is placed.
    return way == CardWay::Any || std::ranges::any_of(CCardManager::Get()->places(), [way](const auto& place) {
               const CARDDATA* card = CUser::Get()->GetCardPackMap().find(place.cardKey);
               return card && canImprove(place, *card, way);
           });
}

bool opensLineUp(CardWay way) {
    if (way > CardWay::AdvanceEquipment) {
        return false;
    }
    if (way != CardWay::Skills) {
        return true;
    }
    // A skill worn beside the card stops the way here: the line-up screen has nothing to show for it.
    CUser& user = *CUser::Get();
    // The first skill that can still be learnt decides, in the order of the places and with a
    // card's own skill before those worn beside it. If none can be learnt, the screen opens.
    for (const FORMATION_PLAYER& place : CCardManager::Get()->places()) {
        const CARDDATA* card = user.GetCardPackMap().find(place.cardKey);
        if (card && anyWorn(user.getBaseSkillPackMap(), std::array{card->baseSkillKey}, canLearn)) {
            return true;
        }
        if (anyWorn(user.GetSkillPackMap(), place.skillKeys, canLearn)) {
            return false;
        }
    }
    return true;
}

}  // namespace tavik
