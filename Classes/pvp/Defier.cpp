/*
 * Deals out the challengers' cards one per 0.2 s tick and starts a fight when a portrait is
 * tapped. The timer walks the shared list with m_next and stops itself at the end. A tap passes
 * two local checks before the request goes out, after which the list is dropped.
 */
#include "pvp/Defier.h"

#include "core/Ui.h"
#include "data/User.h"
#include "holy/RecoverVigor.h"
#include "net/Request.h"

namespace tavik {

bool CDefier::init() {
    Layer::init();
    schedule(&CDefier::_loadAllDefierUi, 0.2f);
    return true;
}

void CDefier::_loadAllDefierUi() {
    const auto& challengers = m_data->getDefierAllData();
    // An empty list ends the timer too, so challengers that arrive after the first tick are not
    // drawn by this layer.
    if (m_next >= challengers.size()) {
        return unschedule(&CDefier::_loadAllDefierUi);
    }
    _loadDefierInfo(m_next, challengers[m_next]);
    ++m_next;
}

void CDefier::_loadDefierInfo(std::size_t index, const DEFIERDATA& challenger) {
    constexpr int kPriority = 99;
    const bool atEndOfArc = index == 0 || index == 5;
    // Cards stand 155 apart, from x = 90 for index 0 to 865 for index 5, and those two hang 35
    // lower than the rest.
    Node* card = place(this, nineSlice("ui/promptBoxBg.png", {135, 100}), {90 + 155 * index, atEndOfArc ? 92 : 127},
                       {.scale = 0.001f});
    animate(card, scaleTo(0.3f, 1));
    animate(place(card, sprite("ui/selectroleeffectt.png"), {67.5, 240}),
            repeatForever(sequence(fadeOut(2), fadeIn(2))));
    place(card, fitText(getLabel(challenger.name, 22, kYellow, {130, 30})), {65, 78});
    const std::string power = text("J_COMBATNUMBER") + std::to_string(challenger.power);
    place(card, fitText(getLabel(power, 20, kWhite, {115, 30}, Align::Left)), {72, 50});
    place(card, getLabel(format("FRIEND_DJ", challenger.level), 20), {72, 20});

    Node* portrait = place(nullptr, sprite(strFormat("role/role%d.png", challenger.portrait)), {}, {.scale = 0.6f});
    // The tap keeps its own copy of the challenger, so it stays valid when the list it came from
    // is deleted.
    const auto challenge = [this, challenger] { _challengeCall(challenger); };
    // A beaten challenger's button has tag 0.
    const ButtonOptions options{
        .priority = kPriority, .idx = challenger.challengeable ? static_cast<int>(index) : 0, .size = Size{150, 200}};
    Node* button = place(card, getButton(portrait, challenge, options), {67.5, 250},
                         {.tag = challenger.challengeable ? static_cast<int>(challenger.playerId) : 0});
    if (!challenger.challengeable) {
        place(button, sprite("ui/ko.png"), {}, {.z = 5});
    }
}

// Only the server tests the challenges left.
void CDefier::_challengeCall(const DEFIERDATA& challenger) {
    if (!challenger.challengeable || challenger.playerId == 0) {
        return prompt(text("Q_YJJB"));
    }
    if (player().energy <= 0) {
        return offerEnergy(VigorOpener::Arena);
    }
    request(Request::ArenaFight).u32(challenger.playerId).sendAndWait();
    m_data->deleteDefierList();
}

}  // namespace tavik
