// Looking at another player's line-up, which anyone may do.

#include "server/Feature.h"

namespace tavik::server {
namespace {

// A visited card's values travel in 16 bits.
int narrowed(int value) {
    return std::min(value, 0xFFFF);
}

void writeSkill(CPackage& out, const Skill& skill) {
    out.u16(skill.id).u16(skill.level);
}

void writeEquip(CPackage& out, const Role& role, int key) {
    if (key == 0) {
        // An empty slot is written with the same fields and widths as a filled one, or the client
        // would read all that follows at the wrong place.
        out.u16(0).u16(0).u8(0).u32(0).u16(0);
        return write(out, Attributes{});
    }
    const Equip& equip = itemAt(role.equipment, key);
    out.u16(equip.id).u16(equip.level).u8(equip.stage).u32(equipMainValue(equip)).u16(equipRow(equip.id).setId);
    write(out, equip.bonuses);
}

void writePlace(CPackage& out, const Role& role, const Place& place) {
    const Card& card = itemAt(role.cards, place.card);
    // The totals are worked out once for the whole place and supply the power, the fates, the
    // three values and the attributes.
    const PlaceValues total = placeValues(role, place);
    out.u8(cardRow(card.id).quality).u16(card.id).u16(card.level).u8(card.stage);
    out.u32(total.power).text(total.fates, kNameWidth);
    writeSkill(out, card.baseSkill);
    for (const int key : place.skills) {
        // An empty skill slot is still written, with level 0, so that the number of skills in the
        // message does not vary.
        writeSkill(out, key == 0 ? Skill{.level = 0} : itemAt(role.skills, key));
    }
    for (const int key : place.equipment) {
        writeEquip(out, role, key);
    }
    out.u16(narrowed(total.values.attack)).u16(narrowed(total.values.defence)).u16(narrowed(total.values.life));
    write(out, total.attributes);
}

// The leading role comes first, as in the player's own line-up. All six fit on one page.
void sendLineup(Call& call) {
    const Role* role = findRole(call.in.i32());
    require(role != nullptr, "There is no such player.");
    // The order is changed in a copy, since looking must not rearrange the other player's line-up.
    // The partition is stable and keeps the remaining places in their order.
    auto places = role->places;
    std::ranges::stable_partition(places, [key = leadingRoleKey(*role)](const Place& at) { return at.card == key; });

    CPackage& out = call.reply(Reply::PlayerLineup);
    for (const Place& place : places) {
        if (place.card != 0) {
            writePlace(out, *role, place);
        }
    }
    // The 0 stands where the next card's quality would be and ends the list; true marks the last
    // page.
    out.u8(0).u8(true);
}

const Feature kVisits([](Registry& on) { on.request(Request::PlayerLineup, "u32", sendLineup); });

}  // namespace
}  // namespace tavik::server
