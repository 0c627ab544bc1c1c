/*
 * Passes the members of a role and its parts to a Fields object, each by name and by reference.
 * Every type lists its own members, and Role ends with the records that features keep in its
 * states. Fields sees nothing that is not listed here, so a new member needs an entry as well.
 */
#include "server/services/Role.h"

namespace tavik::server {

Values& Values::operator+=(const Values& other) {
    attack += other.attack;
    defence += other.defence;
    life += other.life;
    return *this;
}

void Values::fields(Fields& f) {
    f("attack", attack)("defence", defence)("life", life);
}

void Goods::fields(Fields& f) {
    f("id", id)("count", count);
}

void Skill::fields(Fields& f) {
    f("id", id)("level", level)("exp", exp);
}

void Equip::fields(Fields& f) {
    f("id", id)("level", level)("stage", stage)("bonuses", bonuses);
}

void Card::fields(Fields& f) {
    f("id", id)("level", level)("exp", exp)("stage", stage)("potential", potential);
    f("trained", trained)("attributes", attributes);
    f("baseSkillKey", baseSkillKey)("baseSkill", baseSkill);
    f("helperOf", helperOf)("helperSlot", helperSlot);
}

// These are slot keys only; the items behind them go through the packs in Role::fields.
void Place::fields(Fields& f) {
    f("card", card)("skills", skills)("equipment", equipment);
}

void Role::fields(Fields& f) {
    f("id", id)("name", name)("figure", figure)("invented", invented)("day", day);
    f("level", level)("exp", exp)("coins", coins)("premium", premium)("friendship", friendship);
    f("prestige", prestige)("prestigeEarned", prestigeEarned)("vipLevel", vipLevel);
    f("stamina", stamina)("staminaRegainedAt", staminaRegainedAt)("staminaUsesLeft", staminaUsesLeft);
    f("energy", energy)("energyRegainedAt", energyRegainedAt)("energyUsesLeft", energyUsesLeft);
    f("tutorialStep", tutorialStep)("guideState", guideState);
    f("openedArea", openedArea)("nextArea", nextArea)("eliteArea", eliteArea);
    f("goods", goods)("fragments", fragments)("souls", souls)("chips", chips);
    f("skills", skills)("equipment", equipment)("cards", cards);
    f("lastBaseSkillKey", lastBaseSkillKey)("places", places);
    // The features' records are not members that could be named here, so the states get the same
    // Fields object.
    m_states.fields(f);
}

}  // namespace tavik::server
