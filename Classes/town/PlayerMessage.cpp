/*
 * Builds the player panel one group at a time and then keeps its figures in step with the player
 * record. Each update runs the builder that m_buildStep points at and then refresh, which hands
 * the record's values to the setters. The three bars share Gauge, which pairs a bar with the label
 * over it. Once the last group stands, updates stop and figures change only when refresh or a
 * single setter is called.
 */
#include "town/PlayerMessage.h"

#include <array>

#include "core/MainScene.h"
#include "core/Percent.h"
#include "core/Ui.h"
#include "data/User.h"
#include "town/SubMenu.h"
#include "town/TownFunctions.h"

namespace tavik {
namespace {

void _useOrBuyItem() {
    scene().loadNotFightFrame(TokenKind::Vitality);
}

}  // namespace

bool CPlayerMessage::init() {
    Layer::init();
    scheduleUpdate();
    return true;
}

void CPlayerMessage::update(float /*seconds*/) {
    constexpr std::array kGroups{&CPlayerMessage::_loadPlayerImage, &CPlayerMessage::_loadPlayerVit,
                                 &CPlayerMessage::_loadAbility, &CPlayerMessage::_loadCoinUI};
    (this->*kGroups.at(m_buildStep))();
    // The builders leave their figures empty, so each step is followed by a refresh and no group
    // waits for the last one to be built.
    refresh();
    // After the fourth group the step equals the array's size. Another update would make at()
    // throw, so the updates end here.
    if (++m_buildStep == kGroups.size()) {
        unscheduleUpdate();
    }
}

void CPlayerMessage::_loadPlayerImage() {
    Node* frame = place(this, sprite("ui/dengjikuang.png"), {60, 582}, {.z = 2});
    place(frame, sprite(strFormat("role/icon%d.png", player().roleId)), {}, {.anchor = anchor::kBottomLeft});
    Node* medal = place(frame, frameSprite("lvground.png"), {110, 95});
    place(medal, label(strFormat("%d", player().level), {.size = 21, .colour = kYellow}), {20, 20});
    // The button has no picture of its own and takes the size of the frame, which makes the whole
    // portrait open the line-up.
    place(frame, getButton(nullptr, openOwnLineup, {.priority = kTownButtonPriority, .size = sizeOf(frame)}),
          sizeOf(frame).centre());
}

void CPlayerMessage::_loadPlayerVit() {
    Node* board = place(this, frameSprite("erliangbg.png"), {208, 578}, {.z = 1});
    const Point centre = sizeOf(board).centre();
    place(board, label(player().name, {.size = 21}), centre + Point{-15, 34});
    Node* vip = place(board, sprite("ui/vip.png"), {sizeOf(board).width, centre.y + 34}, {.anchor = anchor::kRight});
    // Anchored at its right end, the number grows to the left and keeps its distance of 10 from
    // the badge's edge.
    place(vip, label(strFormat("%d", player().vipLevel), {.size = 20, .colour = kYellow}),
          {sizeOf(vip).width - 10, sizeOf(vip).height / 2}, {.anchor = anchor::kRight});

    m_experience = addGauge(board, "ui/exp1.png", "ui/exp2.png", centre + Point{10, 12});
    m_stamina = addGauge(board, "ui/tilicao.png", "ui/stamina.png", centre + Point{10, -7});
    m_energy = addGauge(board, "ui/tilicao.png", "ui/vigor.png", centre + Point{10, -32});
    place(board, sprite("ui/powerfout.png"), centre + Point{-75, -7});
    place(board, sprite("ui/vigorfont.png"), centre + Point{-75, -32});
    place(board, getButton({"ui/addpower.png"}, _useOrBuyItem, {.priority = kTownButtonPriority}),
          centre + Point{92, -15});
}

CPlayerMessage::Gauge CPlayerMessage::addGauge(Node* parent, std::string_view groove, std::string_view filling,
                                               Point at) {
    // The groove is the parent of both the bar and the label, so the three move as one and the two
    // centres coincide.
    Node* holder = place(parent, sprite(groove), at);
    const Point centre = sizeOf(holder).centre();
    return {place(holder, progress(filling), centre), place(holder, label("", {.size = 20}), centre)};
}

void CPlayerMessage::_loadAbility() {
    Node* band = place(this, sprite("ui/strength.png"), {132, 515});
    m_power = place(band, bitmapLabel("", "fonts/font-num2.fnt"), {90, 15}, {.anchor = anchor::kLeft, .scale = 0.4f});
}

void CPlayerMessage::_loadCoinUI() {
    const Placement fromLeft{.anchor = anchor::kLeft};
    place(this, sprite("ui/jinbi.png"), {15, 20}, fromLeft);
    m_coins = place(this, label("", {.size = 19}), {60, 20}, fromLeft);
    place(this, sprite("ui/xianshi.png"), {163, 20}, fromLeft);
    m_premium = place(this, label("", {.size = 19}), {205, 20}, fromLeft);
}

void CPlayerMessage::Gauge::show(float percent, std::string_view figures) const {
    // The bar is null until _loadPlayerVit has run, while refresh already calls this after the
    // first group.
    if (bar) {
        bar->setPercent(percent);
    }
    setText(count, figures);
}

void CPlayerMessage::refresh() {
    const USERDATA& record = player();
    resetCoin(record.coins);
    resetStone(record.premium);
    resetVigour(percentOf(record.stamina, kMaxStamina));
    resetEnergy(percentOf(record.energy, kMaxEnergy));
    resetAbility(record.totalPower);
    resetExp(percentOf(record.exp, record.nextExp));
}

// The argument moves only the bar; the figure is read from the record. The record therefore has to
// be up to date before the call: a stamina of 90 shows as 90/120 whatever percentage is passed.
void CPlayerMessage::resetVigour(float percent) {
    m_stamina.show(percent, strFormat("%d/120", player().stamina));
}

void CPlayerMessage::resetEnergy(float percent) {
    m_energy.show(percent, strFormat("%d/10", player().energy));
}

void CPlayerMessage::resetExp(float percent) {
    // No figures are passed, so the label over this bar stays empty.
    m_experience.show(percent);
}

void CPlayerMessage::resetAbility(std::uint32_t power) {
    setText(m_power, std::to_string(power));
}

// Unlike the stamina and energy setters, this one shows the amount it is given and does not look
// at the record.
void CPlayerMessage::resetCoin(std::uint32_t coins) {
    setText(m_coins, std::to_string(coins));
}

void CPlayerMessage::resetStone(std::uint32_t premium) {
    setText(m_premium, std::to_string(premium));
}

}  // namespace tavik
