/*
 * Runs a whack-a-mole round over nine holes, driven by three one-second tickers that init starts.
 * The countdown animation comes first and lowers m_countdown, which holds back the tickers and the
 * touches. After that one ticker raises moles, one lowers those whose time is up, and one counts
 * the seconds, then reports the hits and leaves. A hole's shown flag and its mole's visibility are
 * separate: the flag decides whether a touch scores, while the picture may still be fading.
 */
#include "events/SusliksGame.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "engine/Audio.h"
#include "net/Request.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPriority = -10;
constexpr int kHomePriority = -130;
constexpr int kLargestByte = 255;
constexpr auto kHitSound = "dishu.mp3";
constexpr auto kMoleUp = "ui/susliks1.png";
constexpr auto kMoleHit = "ui/susliks2.png";

// A mole that was hit or timed out is no longer shown but stays visible while it fades, and its
// hole is not free until then. A hole without a sprite never is.
bool isFree(const CSusliks& hole) {
    return hole.mole && !hole.isShown() && !hole.mole->isVisible();
}

Action goDown() {
    return sequence(fadeOut(0.3f), hideSelf());
}

void comeUp(CSusliks& hole) {
    hole.setShow(true);
    // What is still pending from the hole's last mole would hide this one.
    hole.mole->stopAllActions();
    hole.mole->setPicture(kMoleUp);
    hole.mole->run(spawn(sequence(showSelf(), fadeIn(0.3f)), sequence(scaleTo(0.4f, 1.2f), scaleTo(0.1f, 1))));
}

}  // namespace

void CSusliks::setShow(bool shown) {
    m_shown = shown;
    if (shown) {
        m_timeLeft = 2;
    }
}

// The test comes after the decrement: from 2 the ticks give 1, 0 and -1, and -1 clears the flag.
// For a hidden hole the && skips the decrement.
void CSusliks::updateTime() {
    if (m_shown && --m_timeLeft < 0) {
        m_shown = false;
    }
}

CSusliksGame::CSusliksGame(int seconds, int hitsNeeded) : m_secondsLeft(seconds), m_hitsNeeded(hitsNeeded) {
    sound().preloadEffectSound(kHitSound);
}

CSusliksGame::~CSusliksGame() {
    audio::stopAllEffects();
    sound().releaseEffectSound(kHitSound);
}

bool CSusliksGame::init() {
    const auto _callbackExit = [] { scene().rePlaceBoxSystem(); };
    Layer::init();
    place(this, sprite("scene/201.jpg"), kWindowCentre, {.scale = 1.1f});
    place(this, dimLayer());
    addHoles();
    addLabels();
    place(this, getButton({"ui/home.png"}, _callbackExit, {.priority = kHomePriority}), {870, 600}, {.z = 1});

    schedule(&CSusliksGame::_showRandomSusliks, 1);
    schedule(&CSusliksGame::_updateSusliks, 1);
    schedule(&CSusliksGame::_updateTimer, 1);
    scheduleOnce(&CSusliksGame::_updateCutDownTime, 0);
    claimTouches(kPriority);
    return true;
}

void CSusliksGame::addHoles() {
    Node* ground = place(this, make<Node>());
    for (int index = 0; CSusliks & hole : m_holes) {
        // Index 4 is column 1 of row 1, so it lands at {450, 225}. The point is the mole's bottom
        // centre, and ccTouchBegan builds its hit area on that.
        hole.position = {220 + 230 * (index % 3), 20 + 205 * (index / 3)};
        hole.mole =
            place(this, sprite(kMoleUp), hole.position, {.anchor = anchor::kBottom, .scale = 0.2f, .visible = false});
        place(ground, sprite("ui/whole.png"), hole.position, {.anchor = Point{0.5, 0.3}});
        ++index;
    }
}

void CSusliksGame::addLabels() {
    const auto add = [this](const std::string& words, float size, float x) {
        return place(this, label(words, {.size = size}), {x, 620});
    };
    add(text("MINIGAME_NEED"), 22, 304);
    m_hitsLabel = add(strFormat("%d/%d", m_hits, m_hitsNeeded), 32, 372);
    add(text("MINIGAME_CUTTIME"), 22, 490);
    m_secondsLabel = add(std::to_string(m_secondsLeft), 32, 548);
    add(text("MINIGAME_SECOND"), 22, 576);
    m_countdownLabel =
        place(this, bitmapLabel(std::to_string(m_countdown), "fonts/font-num.fnt"), kWindowCentre, {.scale = 5.0f});
}

void CSusliksGame::_updateCutDownTime() {
    // One cycle takes 0.7 + 0.3 seconds and ends by lowering m_countdown, so a countdown of 3
    // lasts three seconds.
    const Action cycle = sequence(fadeIn(0), scaleTo(0.7f, 1), fadeOut(0.3f), call([this] { _callbackCutDown(); }));
    // The game starts even when the font is missing.
    animate(m_countdownLabel ? m_countdownLabel.get() : place(this, make<Node>()), repeat(cycle, m_countdown));
}

void CSusliksGame::_callbackCutDown() {
    --m_countdown;
    if (m_countdownLabel) {
        // The cycle has just shrunk the label to 1; the next one has to start large again.
        m_countdownLabel->setScale(5);
        m_countdownLabel->setString(std::to_string(m_countdown));
    }
}

void CSusliksGame::_showRandomSusliks() {
    if (!isPlaying()) {
        return;
    }
    // Wants one to three moles. A pick that is not free is simply drawn again, and the any_of test
    // ends the loop when the holes run out: 3 wanted with 2 free raises 2.
    for (int moles = m_random.below(3) + 1; moles > 0 && std::ranges::any_of(m_holes, isFree);) {
        if (CSusliks& hole = m_holes.at(m_random.below(static_cast<int>(m_holes.size()))); isFree(hole)) {
            comeUp(hole);
            --moles;
        }
    }
}

void CSusliksGame::_updateSusliks() {
    if (!isPlaying()) {
        return;
    }
    for (CSusliks& hole : m_holes) {
        hole.updateTime();
        if (!hole.isShown()) {
            animate(hole.mole, goDown());
        }
    }
}

void CSusliksGame::_updateTimer() {
    if (m_countdown > 1) {
        return;
    }
    // From 10 seconds, ten ticks bring the label to 0 and the eleventh sends the hits. A value of
    // 255 ends the round at once, just as 0 does.
    if (m_secondsLeft != 0 && m_secondsLeft != kLargestByte) {
        return m_secondsLabel->setString(std::to_string(--m_secondsLeft));
    }
    request(Request::MoleGameHits).u8(std::min(m_hits, kLargestByte)).sendAndWait();
    scene().rePlaceBoxSystem();
}

bool CSusliksGame::ccTouchBegan(const Touch& touch) {
    // Stricter than isPlaying, which already holds at 1: moles may come up during the last second
    // of the countdown but cannot be hit yet.
    if (m_countdown > 0) {
        return false;
    }
    if (m_secondsLeft == 0) {
        return true;
    }
    sound().playEffct("shouji.mp3");
    for (CSusliks& hole : m_holes) {
        const Size size = sizeOf(hole.mole);
        if (hole.isShown() && Rect(hole.position - Point{size.width / 2, 0}, size).contains(touch.location)) {
            hit(hole);
        }
    }
    return true;
}

void CSusliksGame::hit(CSusliks& hole) {
    place(this, label("+1", {.size = 32, .colour = kYellow}), hole.position + Point{0, 100})
        ->run(sequence(spawn(moveBy(0.5f, {0, 10}), sequence(delay(0.2f), fadeOut(0.3f))), removeSelf()));
    // Takes the hole out of play first, so that another touch on the same mole does not score.
    hole.setShow(false);
    hole.mole->setPicture(kMoleHit);
    hole.mole->run(sequence(delay(2), goDown()));
    sound().playEffct(kHitSound);
    m_hitsLabel->setString(strFormat("%d/%d", ++m_hits, m_hitsNeeded));
}

}  // namespace tavik
