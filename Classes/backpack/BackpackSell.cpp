/*
 * Offers one piece of equipment or one skill for sale and carries the sale out on confirmation.
 * Opening looks the ware up under its key in the backpack that the tab selects, and the copied
 * name, picture, quality and price fill the frame. Confirming removes the record locally, tells
 * the server, updates the grid if it is open and closes the popup.
 */
#include "backpack/BackpackSell.h"

#include "backpack/BackShow.h"
#include "backpack/BackpackManage.h"
#include "backpack/PageText.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "net/Request.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = -130;

}  // namespace

bool CBackpackSell::init() {
    // The lookup comes before anything is built, so a key without a record makes init return false
    // with no half-built popup behind it.
    const std::optional<Ware> ware = getImportanceData();
    if (!ware) {
        return false;
    }
    Layer::init();
    setPriority(kPriority);
    flipFrameType(FrameType::Small);
    loadBaseUi(*ware);
    return true;
}

std::optional<CBackpackSell::Ware> CBackpackSell::getImportanceData() const {
    if (m_pack == BackpackTab::Equipment) {
        if (const EQUIPDATA* piece = getEquipDataFromPackage(m_key)) {
            return Ware{piece->name, piece->iconFile, piece->quality, piece->price};
        }
    } else if (const SKILLDATA* skill = getSkillDataFromPackage(SkillPack::Backpack, m_key)) {
        // For a skill, exp takes the place of the price: one with 300 exp is offered for 300.
        return Ware{skill->name, skill->iconFile, skill->quality, skill->exp};
    }
    return std::nullopt;
}

void CBackpackSell::loadBaseUi(const Ware& ware) {
    constexpr Size kBox{120, 50};
    setText(getHimtFont(), text("J_CHUSHOU"));
    place(frame(), nineSlice("ui/promptBoxBg1.png", {340, 230}), {0, 32});
    // The name has the width of the panel it stands on, so that it stays on one line above the icon.
    constexpr Size kNameBox{320, 50};
    place(frame(), fitLine(getLabel(ware.name, 20, kCream, kNameBox), kNameBox.width), {0, 110});
    place(frame(), getShop(ware.quality, ware.iconFile), {0, 52});
    place(frame(), getLabel("X1", 20, kCream, kBox), {0, -25});
    place(frame(), getLabel(text("J_CHUSHOUKEHUODE"), 20, kWhite, kBox, Align::Left), {-75, -75});
    place(frame(), sprite("ui/jinbi.png"), {0, -60});
    place(frame(), getLabel(std::to_string(ware.price), 20, kYellow, kBox, Align::Left), {88, -75});
}

void CBackpackSell::determine() {
    const bool equipment = m_pack == BackpackTab::Equipment;
    if (equipment) {
        delEquipDataByIdx(m_key);
    } else {
        removeSkillFromPackage(SkillPack::Backpack, m_key);
    }
    // m_key is the popup's own number, so the request can still name the slot after the record has
    // been removed.
    request(equipment ? Request::SellEquip : Request::SellSkill).u16(m_key).u16(0).sendAndWait();
    if (CBackShow* grid = openBackpackGrid()) {
        grid->deleteGridData(m_key);
    }
    scene().setBackpackSell(nullptr);
    removeFromParent();
}

}  // namespace tavik
