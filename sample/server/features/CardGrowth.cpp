// Levelling, promoting and advancing cards, advancing equipment, and upgrading skills.

#include "cards/GrowthRules.h"
#include "core/CardRules.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

constexpr int kLargestWord = 0xFFFF;

// The order of the arguments matters: what was lost comes out negative.
Values gainOf(const Values& before, const Values& after) {
    return {after.attack - before.attack, after.defence - before.defence, after.life - before.life};
}

// Fits a value into a 16-bit field by stopping at its ends. A bare cast would turn 70,000 into
// 4,464, while this gives 65,535, and negative values become 0.
int word(int value) {
    return std::clamp(value, 0, kLargestWord);
}

// Returns the experience of the pills that the request lists.
std::int64_t spendPills(Call& call) {
    std::int64_t exp = 0;
    for (const int goodsId : call.in.untilZero<std::uint16_t>()) {
        // The list holds pairs, so the count must be read right after its id and before anything
        // can leave the loop. It is 64 bits wide to keep the products below from overflowing.
        const std::int64_t count = call.in.u16();
        // A pill's tag is its distance from the id of the pill with tag 0. Goods whose tag gives
        // no experience are turned away before they are spent.
        const int pill = goodsId - getExpDanIdByTag(0);
        require(getExpAddByTag(pill) > 0, "A card cannot eat that.");
        spendGoods(call.role(), goodsId, count);
        spendCoins(call.role(), count * feedingCost(pill));
        exp += count * getExpAddByTag(pill);
    }
    return exp;
}

void levelUp(Call& call) {
    Role& role = call.role();
    call.in.u16();  // the card's id, which its key tells
    const int key = call.in.u16();
    Card& card = itemAt(role.cards, key);
    const int quality = cardRow(card.id).quality;
    // The lower of two limits holds: the one of the card's stage and the one of the player's
    // level. With 40 from the stage and 30 from the player, the card stops at 30.
    const int cap = std::min(getCardLvBuyStage(quality, card.stage), kCardLevelsPerPlayerLevel * role.level);
    const bool allowed = card.level < cap;

    std::vector<Values> gains;
    // A card at its cap leaves the list of pills unread, so nothing is spent, and the reply goes
    // out with no gains.
    if (allowed) {
        std::int64_t exp = card.exp + spendPills(call);
        // Each level is paid at the price of the level being left. If two levels need 100 and 150,
        // then 300 experience buys both and leaves 50.
        while (card.level < cap && exp >= getNeedExpByLv(quality, card.level)) {
            exp -= getNeedExpByLv(quality, card.level);
            // Measured around every single level, because the reply lists the gain of each one and
            // not just the sum.
            const Values before = cardValues(role, card);
            ++card.level;
            gains.push_back(gainOf(before, cardValues(role, card)));
        }
        // Below the cap the rest is less than the next level needs, so it fits an int. At the cap
        // the rest is dropped.
        card.exp = card.level < cap ? static_cast<int>(exp) : 0;
        announce(role, {EventKind::CardLevelled, card.level});
    }

    const Values values = cardValues(role, card);
    CPackage& out = call.reply(Reply::CardLevelledUp).u8(allowed).u16(card.id).u16(key).u16(gains.size());
    out.i32(card.exp).i32(getNeedExpByLv(quality, card.level));
    out.u16(word(values.attack)).u16(word(values.defence)).i32(values.life).u16(card.potential);
    for (const Values& gain : gains) {
        // Life comes first in these rows, but last in the card's own values above.
        out.u16(gain.life).u16(gain.attack).u16(gain.defence);
    }
}

std::array<int, kPromotionMaterials> promotionMaterials(const Card& card) {
    constexpr int kFirstMaterial = 1000;
    constexpr int kLanternOil = 1016;
    // Each quality has four consecutive materials of its own, and the oil is shared by all. With
    // kPromotionMaterials at 5, quality 1 takes 1000 to 1003 and quality 2 takes 1004 to 1007.
    const int first = kFirstMaterial + (kPromotionMaterials - 1) * (cardRow(card.id).quality - 1);
    return {first, first + 1, first + 2, first + 3, kLanternOil};
}

// A card needs a successor and must have reached the level limit of its last stage.
bool mayPromote(const Card& card) {
    const CARDMAPXML& row = cardRow(card.id);
    return row.nextCardId != 0 &&
           card.level >= getCardLvBuyStage(row.quality, getMaxStage(AdvanceType::Card, row.quality));
}

// The stages start anew, but the card keeps what they gave it: a promotion never weakens.
Card promoted(Card card) {
    // Must come first, as it needs the old id and stage. If the card has 300 attack with its stage
    // and 240 without, 60 go into trained, on top of what earlier promotions left there.
    card.trained += gainOf(baseValues(card.id, card.level), baseValues(card.id, card.level, card.stage));
    card.id = cardRow(card.id).nextCardId;
    card.stage = 0;
    // Read through the new id set above. Only the skill's id changes, so its level and experience
    // carry over.
    card.baseSkill.id = cardRow(card.id).innateSkillId;
    return card;
}

void previewPromotion(Call& call) {
    call.in.u8();   // the card's quality
    call.in.u16();  // and its id
    const int key = call.in.u16();
    const Card& card = itemAt(call.role().cards, key);
    require(mayPromote(card), "This card cannot be promoted now.");
    // promoted works on a copy, so the preview leaves the role's card as it is.
    const Card after = promoted(card);
    const Values gain = gainOf(cardValues(call.role(), card), cardValues(call.role(), after));
    CPackage& out = call.reply(Reply::CardQualityPreview).u16(key).u16(after.id);
    out.i32(gain.life).u16(gain.attack).u16(gain.defence);
    for (const int goodsId : promotionMaterials(card)) {
        out.u16(goodsId);
    }
    out.u16(after.baseSkill.id);
}

// A refusal is an answer of its own, on which the client frees its buttons.
void promote(Call& call) {
    Role& role = call.role();
    const int id = call.in.u16();
    const int key = call.in.u16();
    Card& card = itemAt(role.cards, key);
    // Worked out before the promotion, since they depend on the quality the card has now.
    const auto materials = promotionMaterials(card);
    const auto held = [&role](int goodsId) { return countGoods(role, goodsId) > 0; };
    // All checks come before the first spend, so a refusal costs nothing.
    if (id != card.id || !mayPromote(card) || !std::ranges::all_of(materials, held)) {
        call.reply(Reply::CardQualityRaised).u8(false);
        return;
    }
    for (const int goodsId : materials) {
        spendGoods(role, goodsId, 1);
    }
    // Assigned in place, so the card keeps its key in the pack.
    card = promoted(card);
    announce(role, {EventKind::CardQualityRaised, cardRow(card.id).quality});
    CPackage& out = call.reply(Reply::CardQualityRaised).u8(true).u16(key);
    write(out, role, card);
    write(out.u16(card.baseSkillKey), card.baseSkill);
}

// The price rises with quality and with the stage to be reached: a card of quality 3 going from
// stage 1 to 2 costs 5000 * 3 * 2 = 30,000, and equipment under the same rule 12,000.
int advanceCost(const Card& card) {
    return 5000 * cardRow(card.id).quality * (card.stage + 1);
}

int advanceCost(const Equip& piece) {
    return 2000 * equipRow(piece.id).quality * (piece.stage + 1);
}

// Besides a free stage, a card needs the full level its present stage allows. Equipment has no
// such condition on its level.
bool mayAdvance(const Card& card) {
    const int quality = cardRow(card.id).quality;
    return card.stage < getMaxStage(AdvanceType::Card, quality) && card.level >= getCardLvBuyStage(quality, card.stage);
}

bool mayAdvance(const Equip& piece) {
    return piece.stage < getMaxStage(AdvanceType::Equip, equipRow(piece.id).quality);
}

// Takes and returns a copy, so the previews can compare before and after while advanceWithTwin
// stores the result.
template <class Piece>
Piece advanced(Piece piece) {
    require(mayAdvance(piece), "This cannot advance any further for now.");
    ++piece.stage;
    return piece;
}

// Returns the key of what was advanced.
template <class Piece>
int advanceWithTwin(Call& call, Pack<Piece>& pack, Piece (*remove)(Role&, int), EventKind event) {
    const int key = call.in.u16();
    // The twin leaves the pack before the piece is looked up, so a key sent for both finds its
    // piece already gone. It also means that the reference below is taken from the pack as the
    // removal left it.
    const Piece twin = remove(call.role(), call.in.u16());
    Piece& piece = itemAt(pack, key);
    require(twin.id == piece.id && twin.stage == piece.stage, "Advancing takes a twin of the same stage.");
    // Priced at the old stage, so this must stay ahead of the change.
    spendCoins(call.role(), advanceCost(piece));
    piece = advanced(piece);
    announce(call.role(), {event, piece.stage});
    return key;
}

void previewCardAdvance(Call& call) {
    const int key = call.in.u16();
    const Card& card = itemAt(call.role().cards, key);
    const Values gain = gainOf(cardValues(call.role(), card), cardValues(call.role(), advanced(card)));
    CPackage& out = call.reply(Reply::CardAdvancePreview).u16(key).u16(card.id).u32(advanceCost(card));
    out.u16(gain.attack).u16(gain.defence).u16(word(gain.life));
}

void advanceCard(Call& call) {
    Role& role = call.role();
    const int key = advanceWithTwin(call, role.cards, removeCard, EventKind::CardAdvanced);
    write(call.reply(Reply::CardAdvanced).u16(key), role, role.cards.at(key));
}

void previewEquipAdvance(Call& call) {
    const int key = call.in.u16();
    const Equip& piece = itemAt(call.role().equipment, key);
    const Equip after = advanced(piece);
    CPackage& out = call.reply(Reply::EquipAdvancePreview).u16(key).u16(piece.id).u32(advanceCost(piece));
    // The preview sends differences, whereas advanceEquip replies with the new totals.
    out.u16(equipMainValue(after) - equipMainValue(piece)).u16(equipGrowth(after) - equipGrowth(piece));
}

void advanceEquip(Call& call) {
    const int key = advanceWithTwin(call, call.role().equipment, removeEquip, EventKind::EquipAdvanced);
    const Equip& piece = call.role().equipment.at(key);
    CPackage& out = call.reply(Reply::EquipAdvanced).u16(key);
    out.u16(equipMainValue(piece)).u16(equipGrowth(piece)).u32(equipWorth(piece)).u8(piece.stage);
}

// Returns a reference into the role, so changes to it stick. A skill in the backpack is found by
// its own key. Any other type means a card's base skill, for which the cards are searched, as they
// are stored under their own keys and not the skill's.
Skill& skillAt(Role& role, SkillType type, int key) {
    if (type == SkillType::Backpack) {
        return itemAt(role.skills, key);
    }
    const auto owner = std::ranges::find(role.cards, key, [](const auto& slot) { return slot.second.baseSkillKey; });
    require(owner != role.cards.end(), "You do not have that.");
    return owner->second.baseSkill;
}

// A skill's experience is also its price: what it has beyond a new one's is its way towards the next level.
int progressOf(const Skill& skill) {
    // With 260 experience and a starting value of 200, the progress is 60.
    return word(skill.exp - skillRow(skill.id).startingExp);
}

int progressNeeded(const Skill& skill) {
    // At level 3 and strength 10 this is 60. It is at least 1, which keeps the limit of one less
    // in upgradeSkill from going below zero.
    return word(std::max(1, 2 * skill.level * skillRow(skill.id).strength));
}

void previewSkillUpgrade(Call& call) {
    const auto type = call.in.read<SkillType>();
    const int key = call.in.u16();
    const Skill& skill = skillAt(call.role(), type, key);
    call.reply(Reply::SkillUpgradePreview).u8(type).u16(key).u16(progressOf(skill)).u16(progressNeeded(skill));
}

// One level at a time, since that is what the client charges for.
void upgradeSkill(Call& call) {
    Role& role = call.role();
    const auto type = call.in.read<SkillType>();
    const int key = call.in.u16();
    std::int64_t progress = 0;
    for (const int materialKey : call.in.untilZero<std::uint16_t>()) {
        const Skill material = removeSkill(role, materialKey);
        progress += skillOffer(skillRow(material.id).strength, material.level);
    }
    // Looked up only after the materials are gone, because removing them may move what the pack
    // holds, and a skill listed as its own material must not be found again.
    Skill& skill = skillAt(role, type, key);
    const SKILLMAPXML& row = skillRow(skill.id);
    progress += progressOf(skill);
    const bool levelled = progress >= progressNeeded(skill);
    if (levelled) {
        // Both the coins and the progress are charged at the old level, so the level goes up last.
        spendCoins(role, skillLevelCost(row.strength, skill.level));
        progress -= progressNeeded(skill);
        ++skill.level;
    }
    // What is left stops one short of the next level. At level 1 and strength 10, a progress of
    // 100 pays 20 and leaves 80, but level 2 needs 40, so 39 are kept and the rest is lost.
    skill.exp = row.startingExp + static_cast<int>(std::min<std::int64_t>(progress, progressNeeded(skill) - 1));
    // Announced even when the materials brought only progress and no new level.
    announce(role, {EventKind::SkillUpgraded, skill.level});
    call.reply(Reply::SkillUpgraded).u8(levelled).u16(skill.level).u16(progressOf(skill)).u16(progressNeeded(skill));
}

const Feature kCardGrowth([](Registry& on) {
    on.request(Request::LevelUpCard, "u16 u16 [u16 u16]", levelUp);
    on.request(Request::CardQualityPreview, "u8 u16 u16", previewPromotion);
    // promote does not read the list at the end, as it works out the materials from the card
    // itself.
    on.request(Request::RaiseCardQuality, "u16 u16 [u16 u8]", promote);
    on.request(Request::CardAdvancePreview, "u16", previewCardAdvance);
    on.request(Request::AdvanceCard, "u16 u16", advanceCard);
    on.request(Request::EquipAdvancePreview, "u16", previewEquipAdvance);
    on.request(Request::AdvanceEquip, "u16 u16", advanceEquip);
    on.request(Request::SkillUpgradePreview, "u8 u16", previewSkillUpgrade);
    on.request(Request::UpgradeSkill, "u8 u16 [u16]", upgradeSkill);
});

}  // namespace
}  // namespace tavik::server
