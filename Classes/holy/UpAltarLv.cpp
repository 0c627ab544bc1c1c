/*
 * Shows what the altar's next level demands and sends the request to raise it. getData() has to
 * run before loadNoneStuffUi(), because the figures, their colours and the lock all come from the
 * fields it reads. A tap on the button sends the request and closes the dialog.
 */
#include "holy/UpAltarLv.h"

#include "core/Ui.h"
#include "data/User.h"
#include "holy/HolyRules.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"

namespace tavik {
namespace {

constexpr int kPriority = -127;
// One step ahead of the panel, so that the buttons get a touch before the modal layer does.
constexpr int kButtonPriority = -128;
constexpr int kRaiseOperation = 1;

}  // namespace

void CUpAltarLv::getData(CPackage& in) {
    m_neededLevel = in.u16();
    m_cost = in.u32();
    m_altarLevel = in.u8();
}

void CUpAltarLv::loadNoneStuffUi() {
    // Exactly enough passes: with 500 coins and a cost of 500 the button stays enabled. Either
    // shortage alone disables it and adds the lock, but only the figure that falls short turns
    // red.
    const bool tooLow = player().level < m_neededLevel;
    const bool tooPoor = player().coins < m_cost;
    Node* panel = openModal(sprite("ui/tipsBg.png"),
                            {.priority = kPriority, .at = {480, 325}, .z = 2, .shadeZ = 1, .tagged = true});
    addTitle(panel, text("SS_JITAN"), {268, 410}, {263, 395}, {180, 80});

    CCButton* raise = getButton(kPlainButton, [this] { requestUplv(); },
                                {.caption = text("J_SHENGJI"), .fontSize = 30, .priority = kButtonPriority});
    raise->setImageForState(graySprite(kPlainButton.normal), ButtonState::Disabled);
    place(panel, raise, {268, 75});
    if (tooLow || tooPoor) {
        raise->setDisable(true);
        place(panel, sprite("ui/lock.png"), {120, 320});
    }
    place(panel, getButton(kCloseButton, [this] { exit(); }, {.priority = kButtonPriority}), {500, 380});

    place(panel, nineSlice("ui/promptBoxBg1.png", {380, 130}), {268, 195});
    place(panel, getLabel(format("KMCJ_XYWJDJDJ", m_neededLevel), 24, tooLow ? kRed : kWhite, {400, 135}), {268, 270});
    place(panel, getLabel(altarText(m_altarLevel), 20, kWhite, {400, 135}), {268, 140});
    place(panel, sprite("ui/jinbi.png"), {230, 285});
    place(panel, getLabel(std::to_string(m_cost), 20, tooPoor ? kRed : kWhite, {200, 50}, Align::Left), {368, 270});
}

void CUpAltarLv::requestUplv() {
    request(Request::UpgradeAltar).u8(kRaiseOperation).sendAndWait();
    // After this only a global is written, so nothing here needs the dialog to live on.
    exit();
    g_bIsUpdataPlayerData = true;
}

}  // namespace tavik
