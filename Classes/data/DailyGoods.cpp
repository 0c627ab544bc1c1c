/*
 * Unpacks a list of mixed rewards and stores each in the pack of its kind. The list is a run of
 * kinds closed by a zero, and each kind picks the reader for the fields behind it. The readers
 * take in their whole record before deciding whether to store it, so the next kind is read from
 * the right position.
 */
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "net/Request.h"

// Unlike every other list, the daily goods give the keys of all but goods, and the levels, in one byte.

namespace tavik {
namespace {

void gainGoods(CPackage& in) {
    const int key = in.u16();
    const auto goods = readGoods(in);
    if (key != kNoKey && !in.overrun()) {
        CUser::Get()->InsertArticle(goods, key);
    }
}

void gainSkill(CPackage& in) {
    const int key = in.u8();
    SKILLDATA skill;
    skill.skillId = in.u16();
    skill.level = in.u8();
    skill.exp = in.u32();
    // A key of kNoKey drops this record but not those after it, and a reply that ended early
    // stores nothing half read.
    if (key != kNoKey && !in.overrun()) {
        // The table supplies name, quality and icon; level and experience stay as received.
        assignmentSkillValue(skill, skill.skillId);
        CUser::Get()->InsertSkill(skill, key);
    }
}

void gainEquip(CPackage& in) {
    const int key = in.u8();
    EQUIPDATA equip;
    equip.equipId = in.u16();
    equip.level = in.u8();
    equip.mainValue = in.u16();
    equip.secondValue = in.u16();
    equip.price = in.u32();
    equip.stage = in.u8();
    if (key != kNoKey && !in.overrun()) {
        assignmentEquipValue(equip, equip.equipId);
        CUser::Get()->InsertEquip(equip, key);
    }
}

void gainCard(CPackage& in) {
    const int key = in.u8();
    const auto card = readCard(in);
    if (key != kNoKey && !in.overrun()) {
        inputDataToCardPackage(card, key, true);
    }
}

}  // namespace

void CAppDataRecive::reEveryDayGoodsData(CPackage& in) {
    for (const auto kind : in.untilZero<ItemKind>()) {
        switch (kind) {
            case ItemKind::Goods: gainGoods(in); break;
            case ItemKind::Skill: gainSkill(in); break;
            case ItemKind::Equip: gainEquip(in); break;
            case ItemKind::Card: gainCard(in); break;
            case ItemKind::Coins:
            // No fields are read for these two; the server is asked for the player's data instead.
            case ItemKind::Premium: request(Request::PlayerUpdate).send(); break;
            default: break;
        }
    }
}

}  // namespace tavik
