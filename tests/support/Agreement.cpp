/*
 * Compares the client's player data with the server's role by flattening the client's side to
 * numbers keyed by JSON pointer and looking up the same pointers in the role. clientFacts()
 * gathers the player's figures, the packs and the lineup into one map. expectClientHolds() then
 * adds the slots that only the server has, so that a difference shows from either side.
 */
#include "support/Agreement.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "data/CardManager.h"
#include "data/User.h"

namespace tavik {
namespace {

using Json = nlohmann::json;
// Numbers by their JSON pointer in the server's role. One that is absent counts as 0.
using Facts = std::map<std::string, std::int64_t>;

void addGoods(Facts& facts, const std::string& name, const Pack<ARTICLEDATA>& pack) {
    for (const ARTICLEDATA* goods : pack.records()) {
        // An emptied stack is left out, so it agrees with a server that has dropped the slot. If
        // the role still lists an id there, expectClientHolds() adds it as 0 and the check fails.
        if (goods->count > 0) {
            const std::string slot = name + std::to_string(goods->key);
            facts.insert({{slot + "/id", goods->goodsId}, {slot + "/count", goods->count}});
        }
    }
}

void addPacks(Facts& facts, CUser& user) {
    addGoods(facts, "/goods/", user.GetArticlePackMap());
    addGoods(facts, "/fragments/", user.getDebrisPackMap());
    addGoods(facts, "/souls/", user.getSoulPackMap());
    for (const SKILLDATA* skill : user.GetSkillPackMap().records()) {
        const std::string slot = "/skills/" + std::to_string(skill->key);
        facts.insert({{slot + "/id", skill->skillId}, {slot + "/level", skill->level}});
    }
    for (const EQUIPDATA* equip : user.GetEquipPackMap().records()) {
        const std::string slot = "/equipment/" + std::to_string(equip->key);
        facts.insert(
            {{slot + "/id", equip->equipId}, {slot + "/level", equip->level}, {slot + "/stage", equip->stage}});
    }
    for (const CARDDATA* card : user.GetCardPackMap().records()) {
        const std::string slot = "/cards/" + std::to_string(card->key);
        facts.insert({{slot + "/id", card->cardId}, {slot + "/level", card->level}, {slot + "/stage", card->stage}});
    }
}

void addLineup(Facts& facts) {
    // kNoKey becomes 0 because a pointer absent from the role also reads as 0. Empty places are
    // written too, so expectClientHolds() need not add places from the server.
    const auto addKey = [&](const std::string& pointer, int key) { facts[pointer] = key == kNoKey ? 0 : key; };
    for (int index = 0; index < kPlaceCount; ++index) {
        const FORMATION_PLAYER& place = CCardManager::Get()->places()[index];
        const std::string stem = "/places/" + std::to_string(index);
        addKey(stem + "/card", place.cardKey);
        for (int slot = 0; slot < kSkillsPerPlace; ++slot) {
            addKey(stem + "/skills/" + std::to_string(slot), place.skillKeys[slot]);
        }
        for (int slot = 0; slot < kEquipsPerPlace; ++slot) {
            addKey(stem + "/equipment/" + std::to_string(slot), place.equipKeys[slot]);
        }
    }
}

Facts clientFacts() {
    const USERDATA& data = player();
    Facts facts{{"/level", data.level},
                {"/coins", data.coins},
                {"/premium", data.premium},
                {"/friendship", data.friendship},
                {"/prestige", data.prestige}};
    addPacks(facts, *CUser::Get());
    addLineup(facts);
    return facts;
}

}  // namespace

void expectClientHolds(const std::string& roleJson) {
    const Json role = Json::parse(roleJson);
    Facts facts = clientFacts();
    for (const std::string pack : {"goods", "fragments", "souls", "skills", "equipment", "cards"}) {
        // try_emplace keeps what the client already has. A card in slot 5 with id 101 that only
        // the server holds enters as /cards/5/id with 0, and 0 against 101 fails. A section
        // missing from the role throws.
        for (const auto& slot : role.at(pack).items()) {
            facts.try_emplace('/' + pack + '/' + slot.key() + "/id", 0);
        }
    }
    for (const auto& [pointer, onClient] : facts) {
        const std::int64_t onServer = role.value(Json::json_pointer(pointer), std::int64_t{0});
        EXPECT_EQ(onClient, onServer) << pointer;
    }
}

}  // namespace tavik
