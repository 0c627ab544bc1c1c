/*
 * Shows a small frame with a back and a go button, and asks the server to open the area named in
 * CBattleGainData. determine sends the request only if that area has a row in the world table and
 * the player's level reaches the row's level; otherwise it shows a prompt and sends nothing.
 */
#include "stages/NextTollgate.h"

#include "core/Ui.h"
#include "data/BattleGainData.h"
#include "data/User.h"
#include "net/Request.h"
#include "tables/WorldConfig.h"

namespace tavik {
namespace {

constexpr int kPriority = -10;

}  // namespace

bool CNextTollgate::init() {
    Layer::init();
    setPriority(kPriority);
    flipFrameType(FrameType::Small);
    loadBaseUi();
    return true;
}

void CNextTollgate::loadBaseUi() {
    setText(getHimtFont(), text("J_CONGRATULATION"));
    place(frame(), nineSlice("ui/promptBoxBg1.png", {345, 195}), {0, 40});
    place(frame(), getLabel(text("J_SLTG") + "!", 30, kCream, {200, 35}), {0, 70});
    place(frame(), getLabel(text("J_JXTZXYGK") + "!", 22, kYellow, {300, 30}));
    restyle(closeButton(), kRedButton, "J_BACK", {-110, -120});
    restyle(confirmButton(), kGreenButton, "P_GOTO", {110, -120});
}

void CNextTollgate::determine() {
    const std::uint32_t areaId = CBattleGainData::Get()->openedArea;
    const WORLDCONFIG* area = CWorldConfig::Get()->Find(areaId);
    if (!area) {
        return prompt(text("NEW_AREA"));
    }
    // Reaching the level exactly is enough: for an area of level 20, a player at 19 gets the
    // prompt.
    if (player().level < area->level) {
        return prompt(format("NF_DJ%DJKQ", int{area->level}));
    }
    request(Request::OpenArea).u32(areaId).sendAndWait();
}

}  // namespace tavik
