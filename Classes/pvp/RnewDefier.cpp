/*
 * Words a small confirm window by the refresh cost it was given and, once confirmed, takes that
 * same cost from the player's premium, sends the request and closes.
 */
#include "pvp/RnewDefier.h"

#include "core/Ui.h"
#include "data/User.h"
#include "net/Request.h"

namespace tavik {

bool CRnewDefier::init() {
    constexpr int kPriority = 80;
    Layer::init();
    flipFrameType(FrameType::Small);
    setPriority(kPriority);
    _loadOtherUi();
    return true;
}

void CRnewDefier::_loadOtherUi() {
    const std::uint32_t cost = m_standing.refreshCost;
    place(frame(), nineSlice("ui/promptBoxBg1.png", {410, 210}), {0, 40});
    if (cost > 0) {
        place(frame(), sprite("ui/xianshi.png"), {63, 45});
    }
    const std::string question = cost > 0 ? text("Q_SX") + strFormat(":        %d", cost) : text("Q_MFSX");
    place(frame(), getLabel(question, 22, kWhite, {400, 60}), {0, 23});
    confirmButton()->setLook(kGreenButton);
    setButFont(text("J_SHUAXIN"));
}

void CRnewDefier::determine() {
    // Too little premium leaves the window open with nothing charged or sent. The check must
    // precede the subtraction, which would otherwise go below zero.
    if (player().premium < m_standing.refreshCost) {
        return prompt(text("J_XSBZQXZQT"));
    }
    player().premium -= m_standing.refreshCost;
    request(Request::RefreshChallengers).u8(m_standing.type).sendAndWait();
    clearLayer();
}

}  // namespace tavik
