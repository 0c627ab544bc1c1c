/*
 * Plays a timed show of the last draw, using its own copy of the cards from CCShopAllData. The
 * pieces are laid out hidden or off the window first, then set going together with delays counted
 * from one moment. The sounds run in a separate sequence with pauses of their own, so a change of
 * timing in playAni needs a matching one in playSounds. At 2.75 seconds the number of cards picks
 * the ending: ten are dealt out in turn, any other number goes to showCard. Both endings bring up
 * the confirm button, and closeCall then removes the layer.
 */
#include "shop/ShopForPumpCardAni.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "lineup/CardShow.h"
#include "shop/ShopForPumpCard.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

constexpr int kPriority = -132;
constexpr int kZParticles = 100;
constexpr int kZFlash = 102;
constexpr std::string_view kBannerSound = "xiu.mp3";
constexpr std::string_view kCardSound = "zhaomu.mp3";

Node* viewOf(const CARDSHOWD& card) {
    return cardView({card.picture, card.name, card.quality, card.maxQuality, card.vocation, card.stage});
}

// Two rows of five. Index 7 stands in column 2 of the lower row, at x = 100 + 190 * 2 = 480 and y
// = 235.
Point countPlace(int index) {
    constexpr int kPerRow = 5;
    return {100 + 190 * (index % kPerRow), index < kPerRow ? 480 : 235};
}

// A quality outside these three has no glow, so the result can be null.
ParticleSystem* glowOf(int quality) {
    switch (quality) {
        case kQualityGreen: return particleBurst("particles/green.plist");
        case kQualityBlue: return particleBurst("particles/blue.plist");
        case kQualityPurple: return particleBurst("particles/purple.plist");
        default: return nullptr;
    }
}

// A banner flies in, swells as it overshoots, and comes to rest.
Action flyIn(Point to, Point overshoot, float seconds, float swell, Point rest) {
    // The swell takes 0.05 seconds whatever the length of the overshoot. With seconds at 0.2 the
    // whole entry lasts 0.2 + 0.2 + 0.05 = 0.45.
    return sequence(moveTo(0.2f, to), spawn(moveTo(seconds, overshoot), scaleTo(0.05f, swell)),
                    spawn(moveTo(0.05f, rest), scaleTo(0.05f, 1)));
}

Action flyOut(Point to) {
    return sequence(delay(0.3f), moveTo(0.3f, to));
}

// The start is counted from this call, not from the end of another node's performance, so nodes
// started together overlap. The node takes itself off the layer when its performance ends.
void appear(Node* node, float start, const Action& performance) {
    animate(node, sequence(delay(start), showSelf(), performance, removeSelf()));
}

}  // namespace

bool CShopForPumpCardAni::init() {
    Layer::init();
    sound().preloadEffectSound(kBannerSound);
    sound().preloadEffectSound(kCardSound);
    m_cards = CCShopAllData::Get()->getCARDSHOPLIST();
    // The nodes must exist before playAni, which starts their actions at once.
    loadStaticUI();
    playAni();
    claimTouches(kPriority);
    return true;
}

void CShopForPumpCardAni::onExit() {
    // The card sound starts at 3 seconds and the confirm button can appear at about 3.1, so an
    // effect may still be playing when the layer goes. It is stopped before its data is released.
    sound().stopEffectSound();
    sound().releaseEffectSound(kBannerSound);
    sound().releaseEffectSound(kCardSound);
    atlases::drop(kShopAtlas);
    Layer::onExit();
}

void CShopForPumpCardAni::loadStaticUI() {
    // Starting points outside the window: right, left, right and below. They match the order of
    // m_banners, and playAni brings each banner in from there.
    constexpr std::array<Point, 4> kBannerStarts{{{1194, 307}, {-300, 250}, {1205, 243}, {505, -300}}};
    m_backdrop = place(this, colourLayer(kBlack, 0));
    m_background = place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre, {.scale = 1.11f, .visible = false});
    for (std::size_t i = 0; i < m_banners.size(); ++i) {
        m_banners[i] =
            place(this, getCCSprite(strFormat("bm%d.png", i + 1), kShopAtlas), kBannerStarts[i], {.visible = false});
    }
    m_flash = place(this, getCCSprite("yj.png", kShopAtlas), {477, 365}, {.z = kZFlash, .visible = false});
    m_cardPanel = place(this, nineSlice("ui/tipBgForSure.jpg", {960, 640}), kWindowCentre, {.visible = false});
    m_confirm = getButton({.normal = "ui/button.png", .disabled = "ui/buttonGreen2.png"}, [this] { closeCall(); },
                          {.caption = text("P_QUEDING"), .fontSize = 30, .priority = kPriority});
    place(this, m_confirm.get(), {480, 75}, {.visible = false});
}

void CShopForPumpCardAni::playAni() {
    playSounds();
    m_backdrop->run(fadeIn(0.2f));
    appear(m_background, 0.2f, sequence(fadeIn(0.2f), delay(1.8f)));
    // This banner starts at 0.4, arrives by 0.85, waits 0.3 and has left by 1.45, so it is still
    // there when the second and third come in.
    appear(m_banners[0], 0.4f, sequence(flyIn({245, 307}, {215, 325}, 0.2f, 1.11f, {245, 307}), flyOut({-235, 325})));
    appear(m_banners[1], 0.8f, sequence(flyIn({670, 250}, {795, 275}, 0.05f, 1.11f, {670, 250}), flyOut({1255, 250})));
    appear(m_banners[2], 1.2f, sequence(flyIn({400, 243}, {365, 273}, 0.05f, 1.1f, {243, 243}), flyOut({-250, 243})));
    appear(m_banners[3], 1.6f,
           sequence(flyIn({505, 260}, {505, 300}, 0.05f, 1.15f, {505, 260}), delay(0.05f),
                    spawn(moveTo(0.2f, {505, -70}), scaleTo(0.2f, 2.5f)), delay(0.1f)));
    // The particles wait inside the flash's own growth, so they burst at 2.25 + 0.15 = 2.4
    // seconds.
    const Action burst = sequence(delay(0.15f), call([this] { showParticle(); }));
    appear(m_flash, 2.25f, sequence(spawn(moveTo(0.3f, {447, 390}), scaleTo(0.3f, 2.5f), burst), delay(0.2f)));
    // The flash ends at 2.25 + 0.3 + 0.2 = 2.75, the moment at which the cards take over.
    // Lengthening the flash means moving this time too.
    after(2.75f, [this] { m_cards.size() == kCardsOfTenDraw ? tenCard() : showCard(); });
}

void CShopForPumpCardAni::playSounds() {
    const auto beat = [](float pause, std::string_view name) {
        return sequence(delay(pause), call([name] { sound().playEffct(name); }));
    };
    // Each beat pauses first and then plays, so the sounds fall at 0.5, 1, 1.5, 2 and 3 seconds.
    run(sequence(repeat(beat(0.5f, kBannerSound), 3), beat(0.5f, "king.mp3"), beat(1, kCardSound)));
}

void CShopForPumpCardAni::showParticle() {
    for (const int x : {370, 510}) {
        place(this, particleBurst("particles/pump_card.plist"), {x, 355}, {.z = kZParticles});
    }
}

void CShopForPumpCardAni::showCard() {
    setShown(m_cardPanel, true);
    // On the layer's own clock, so that it can be closed even when there is no card to show.
    after(0.35f, [this] { confirmIsVisible(); });
    if (m_cards.empty()) {
        return;
    }
    Node* view = place(this, viewOf(m_cards.front()), kWindowCentre, {.scale = 0.9f});
    animate(view, sequence(spawn(orbit(0.3f, 0, -360), scaleTo(0.3f, 1.3f)), scaleTo(0.05f, 1)));
    place(this, getCCSprite("get.png", kShopAtlas), {480, 548});
    place(this, glowOf(m_cards.front().quality), kWindowCentre, {.z = kZParticles});
}

void CShopForPumpCardAni::tenCard() {
    place(this, getCCSprite("get.png", kShopAtlas), {480, 612});
    schedule(&CShopForPumpCardAni::tenCardCardtoon, 0.2f);
    // The first card is dealt at once instead of after the first interval, so the tenth goes out
    // at about 1.8 seconds.
    tenCardCardtoon();
}

// Deals one card a call, with m_dealt as both the index and the depth, so a later card lies above
// the earlier ones. The timer must stop at the tenth card, or the next call would read past the
// end of m_cards.
void CShopForPumpCardAni::tenCardCardtoon() {
    Node* view = place(this, viewOf(m_cards[m_dealt]), kWindowCentre, {.z = m_dealt, .scale = 0});
    animate(view, spawn(moveTo(0.2f, countPlace(m_dealt)), scaleTo(0.2f, 0.6f)));
    if (++m_dealt == kCardsOfTenDraw) {
        unschedule(&CShopForPumpCardAni::tenCardCardtoon);
        m_confirm->setPosition({480, 55});
        confirmIsVisible();
    }
}

void CShopForPumpCardAni::confirmIsVisible() {
    m_confirm->setVisible(true);
}

void CShopForPumpCardAni::closeCall() {
    // The tutorial step moves on when the player closes the result. The tab is fetched from the
    // scene at this point and may be absent, in which case the step still advances.
    if (player().guideStep == kGuideDrawCard) {
        ++player().guideStep;
        if (CShopForPumpCard* tab = scene().getShopForPumpCard()) {
            tab->breakGuide();
        }
    }
    removeFromParent();
}

}  // namespace tavik
