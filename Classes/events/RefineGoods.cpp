/*
 * Draws the panel for a refining that can be done once a day and keeps its counts, glow and fire
 * up to date. A click on the furnace runs requestBurn, which only sends the request; the display
 * changes in renewUi. loadUi has to come first, because renewUi writes to the labels and nodes it
 * creates.
 */
#include "events/RefineGoods.h"

#include "core/MainScene.h"
#include "engine/Particles.h"
#include "events/ActivityAtlas.h"
#include "net/Request.h"
#include "shop/PackRoom.h"

namespace tavik {
namespace {

Label* line(std::string_view words, Colour colour = kWhite) {
    return getLabel(words, 23, colour, {450, 100});
}

}  // namespace

void CCRefineGoods::loadUi(bool doneToday, int count, int limit) {
    m_doneToday = doneToday;
    Node* panel = openPanel("jilianbaowu.png", {295, 535}, [this] { cellFlame(); });
    place(panel, nineSlice("ui/promptBoxBg1.png", {525, 100}), {295, 445});
    place(panel, sprite("guide/pilotnpc1.png"), {110, 207});

    Node* first = place(panel, line(text("SX_MIAOSHU")), {295, 425}, {.z = 1});
    m_countLabel = place(first, line("", kGreen), {308, 50}, {.z = 1});
    Node* second = place(first, line(text("SX_MIAOSHU1")), {238, 15}, {.z = 1});
    m_remainingLabel = place(second, line("", kRed), {143, 50}, {.z = 1});
    showCounts(count, limit);

    const auto refine = [this] { requestBurn(); };
    m_furnace = place(panel, getButton(activityPicture("baowulu.png"), refine, {.priority = kButtonPriority}),
                      {418, 202}, {.z = 1});
    m_glow = place(panel, sprite("ui/shenshoubeijing.png"), {420, 215},
                   {.z = 0, .tag = kGlowTag, .scale = 0.75f, .visible = doneToday});
    animate(m_glow, repeatForever(rotateBy(6, 360)));
}

// With a count of 3 and a limit of 10 the labels read 3 and 7. The 7 is also kept for requestBurn.
void CCRefineGoods::showCounts(int count, int limit) {
    m_remaining = limit - count;
    m_countLabel->setString(std::to_string(count));
    m_remainingLabel->setString(std::to_string(m_remaining));
}

void CCRefineGoods::cellFlame() {
    if (m_doneToday) {
        place(m_furnace, particles("particles/fire.plist"), {1, -95}, {.z = -1, .scale = 0.5f});
    }
}

void CCRefineGoods::requestBurn() const {
    if (m_doneToday) {
        return prompt(text("SX_CANBAIGUOLE"));
    }
    // The treasure may be of any kind.
    constexpr std::array kPacks{ItemKind::Card, ItemKind::Equip, ItemKind::Goods, ItemKind::Skill};
    // The packs matter only for the refining that reaches the limit: at 9 of 10, m_remaining is 1
    // and a single full pack stops the request.
    if (isWaiting() || (m_remaining == 1 && std::ranges::any_of(kPacks, refuseFullPack))) {
        return;
    }
    statisticalData("ALCHEMY", "", 0);
    request(Request::RefineIncense).sendAndWait();
}

void CCRefineGoods::renewUi(int count, int limit) {
    // Has to be set before cellFlame, which adds no fire while the flag is false.
    m_doneToday = true;
    setShown(m_glow, true);
    showCounts(count, limit);
    cellFlame();
    prompt(text("SX_CANBAICISHU"));
}

}  // namespace tavik
