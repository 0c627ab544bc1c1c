/*
 * Shows the cornucopia and trades premium currency for coins through the server. The first packet
 * builds the screen; a tap on the bowl sends a use, and the next packet books it and brings new
 * terms. The bowl then shakes, the labels change, and coins burst out as it starts floating again.
 * The sound loaded in the constructor is released in the destructor.
 */
#include "events/GatherCowry.h"

#include "core/MainScene.h"
#include "core/Saturating.h"
#include "core/SoundController.h"
#include "data/User.h"
#include "engine/Particles.h"
#include "events/ActivityAtlas.h"
#include "net/Request.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kButtonPriority = 2;
constexpr auto kCoinSound = "shouhuotongbi.mp3";

Action loadAction() {
    return repeatForever(sequence(moveTo(2, {480, 350}), moveTo(2, kWindowCentre)));
}

}  // namespace

CGatherCowry::CGatherCowry() {
    sound().preloadEffectSound(kCoinSound);
}

CGatherCowry::~CGatherCowry() {
    sound().releaseEffectSound(kCoinSound);
}

void CGatherCowry::receivePack(CPackage& in) {
    // The booking must come before the reads below, which overwrite the terms it needs. With a
    // cost of 10 and a yield of 5000 on the screen, the player gains 5000 and pays 10, whatever
    // the new terms are. The exchange makes sure that one use is booked once.
    if (std::exchange(m_useRequested, false)) {
        player().coins = addSaturated(player().coins, m_yield);
        // At most what the player holds is taken, since the unsigned amount would otherwise wrap
        // round to a huge one.
        player().premium -= std::min(m_cost, player().premium);
        waggleAction(m_yield);
    }
    m_cost = in.u16();
    m_yield = in.u32();
    m_uses = in.u8();
    m_usesAllowed = in.u8();
    // The bowl is the last part to be built, so it also tells whether the screen is there.
    if (!m_bowl) {
        loadBaseUi();
    }
}

void CGatherCowry::loadBaseUi() {
    const auto replaceActivity = [] { scene().loadActivityHall(); };
    place(this, sprite("ui/shenshoubg.jpg"), kWindowCentre);
    place(this, dimLayer());
    place(this, activityPicture("gathercowry.png"), {480, 610});
    place(this, getButton({"ui/home.png"}, replaceActivity, {.priority = kButtonPriority}), {885, 595});
    place(this, sprite("ui/line.png"), {480, 585});
    place(this, getLabel(text("JBP_TITLE"), 20, kWhite, {350, 80}), {480, 540});
    loadImportanceUi();
}

void CGatherCowry::loadImportanceUi() {
    const auto add = [this](const std::string& words, Colour colour, Point at) {
        return place(this, getLabel(words, 25, colour, {350, 80}, Align::Left), at, {.z = 1});
    };
    place(this, nineSlice("ui/s9panel.png", {440, 120}), {480, 75}, {.z = 1});
    place(this, sprite("ui/xianshi.png"), {383, 100}, {.z = 1});
    add(text("JBP_EXPEND"), kCream, {485, 72});
    m_costLabel = add("", kWhite, {580, 72});
    add(text("P_PZ_HD"), kCream, {675, 72});
    place(this, sprite("ui/jinbi.png"), {575, 100}, {.z = 1});
    m_yieldLabel = add("", kWhite, {775, 72});
    add(text("JBP_REMAINNUMBER"), kCream, {550, 22});
    m_usesLabel = add("", kGreen, {720, 22});
    showTerms();

    const auto use = [this] { _requestChangeMoney(); };
    m_bowl = place(this, getButton(activityPicture("salver.png"), use, {.priority = kButtonPriority}), kWindowCentre,
                   {.tag = kBowlTag});
    m_bowl->run(loadAction());
}

void CGatherCowry::showTerms() {
    m_costLabel->setString(std::to_string(m_cost));
    m_yieldLabel->setString(std::to_string(m_yield));
    m_usesLabel->setString(strFormat("%d/%d", m_uses, m_usesAllowed));
}

void CGatherCowry::_requestChangeMoney() {
    // Both checks use the terms of the last packet and spare a request that could not succeed. A
    // price equal to the player's premium is still allowed.
    if (player().premium < m_cost) {
        return prompt(text("J_XSBZQXZQT"));
    }
    if (m_uses >= m_usesAllowed) {
        return prompt(text("J_JINRICSYYW"));
    }
    statisticalData("CORNUCOPIA", "", 0);
    request(Request::UseCornucopia).sendAndWait();
    m_useRequested = true;
    // Counts the use ahead of the reply, so the limit check already sees it; the next packet
    // replaces the number.
    ++m_uses;
}

void CGatherCowry::waggleAction(std::uint32_t gained) {
    const Action left = spawn(moveBy(0.08f, {-20, 0}), rotateBy(0.08f, -5));
    const Action right = left.reverse();
    // The bowl takes no taps from here until renewFloatage, so no new use starts during the
    // shaking.
    m_bowl->setDisable(true);
    m_bowl->stopAllActions();
    // The floating may have been stopped at any height, so the bowl is put back to where the next
    // float begins. Sideways nothing needs resetting, because left, right, right, left adds up to
    // zero.
    m_bowl->setPositionY(kWindowCentre.y);
    m_bowl->run(sequence(left, right, right, left, call([this, gained] { upDataUi(gained); })));
}

void CGatherCowry::upDataUi(std::uint32_t gained) {
    scheduleOnce(&CGatherCowry::renewFloatage, 0.03f);
    prompt(format("JBP_GETMONEY", gained));
    showTerms();
}

void CGatherCowry::renewFloatage() {
    m_bowl->run(loadAction());
    m_bowl->setDisable(false);
    place(this, particles("particles/getcoin.plist", {.removedWhenDone = true}), kWindowCentre);
    sound().playEffct(kCoinSound);
}

}  // namespace tavik
