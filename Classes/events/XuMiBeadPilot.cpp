/*
 * Plays a scene in three stages: a popup with a use button, a timed flight of the bead, and a talk
 * that moves on by taps. Timers lead from the flight to end, which sets up the talk, and m_talk
 * then decides what a tap does. The server is told step 5 when the bead is used and step 6 when
 * end runs, while the player's own guideStep goes up on use and on entering the town.
 */
#include "events/XuMiBeadPilot.h"

#include <tuple>

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/BattleGainData.h"
#include "data/User.h"
#include "net/Request.h"
#include "widgets/Effects.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPriority = 1;
constexpr int kUsePriority = -1000;
constexpr int kFlightMusic = 5;
constexpr int kStepBeadUsed = 5;
constexpr int kStepInTown = 6;

constexpr std::string_view kBead = "ui/mijingbaozhu.png";
constexpr std::string_view kMap = "ui/mijingtu.png";
constexpr std::string_view kNight = "scene/200.jpg";
constexpr std::string_view kSky = "ui/secretBG.jpg";

Label* speech(std::string_view textKey) {
    return getLabel(text(textKey), 24, kCream, {330, 140}, Align::Left);
}

// It drops in, bobs, and swells until it is gone, in 3.5 s.
Action beadFlight() {
    constexpr Point kLow{480, 300};
    constexpr Point kHigh{480, 320};
    // The rise to kHigh would take 0.7 s, but the bobbing takes over after 0.3 s.
    constexpr Point kPartWayUp = kLow + (kHigh - kLow) * (0.3f / 0.7f);
    // The times add up to 0.7 + 0.3 + 2 * 0.6 + 0.3 + 0.4 + 0.6 = 3.5 s. The scale factors
    // multiply, so the bead's starting 0.2 grows to 0.5, 1, 3 and at last 9.
    return sequence(spawn(scaleBy(0.7f, 2.5f), moveTo(0.7f, kLow)), spawn(scaleBy(0.3f, 2), moveTo(0.3f, kPartWayUp)),
                    repeat(sequence(moveTo(0.3f, kLow), moveTo(0.3f, kHigh)), 2), moveTo(0.3f, kLow), scaleBy(0.4f, 3),
                    spawn(scaleBy(0.6f, 3), fadeOut(0.6f)));
}

}  // namespace

CXuMiBeadPilot::CXuMiBeadPilot() {
    CBattleGainData::Get()->freeBattleGainData();
}

bool CXuMiBeadPilot::init() {
    Layer::init();
    loadCintamani();
    claimTouches(kPriority);
    return true;
}

void CXuMiBeadPilot::loadCintamani() {
    Node* popup = place(this, plainLayer(), {}, {.z = kBeadPopupTag, .tag = kBeadPopupTag});
    place(popup, sprite(kNight), kWindowCentre, {.scale = 1.11f});
    Node* frame = place(popup, sprite("ui/tipsBg.png"), kWindowCentre);
    popIn(frame);
    addTitle(frame, text("P_PZ_HD"));
    place(frame, particleBurst("particles/newfun.plist"), {270, 265});
    place(frame, sprite(kBead), {270, 265});
    place(frame, getLabel(text("XUMIKONGJIAN"), 24, kWhite, {315, 140}, Align::Left), {381, 110});
    const auto use = [this] { openCintamani(); };
    place(frame, getButton({kGreenButton.normal}, use, {.caption = text("J_SHIYONG"), .priority = kUsePriority}),
          {270, 82});
}

void CXuMiBeadPilot::openCintamani() {
    request(Request::TutorialStep).u8(kStepBeadUsed).send();
    ++player().guideStep;
    loadStaticUI();
}

void CXuMiBeadPilot::loadStaticUI() {
    removeAllChildren();
    Node* dark = place(this, colourLayer(kBlack, 255));
    animate(place(this, sprite(kBead), {480, 660}, {.scale = 0.2f}), beadFlight());
    sound().playBgMscByTag(kFlightMusic);
    scheduleOnce(&CXuMiBeadPilot::mapPlayer, 2.5f);
    dark->run(sequence(delay(3.5f), tintTo(0.4f, kWhite)));
    scheduleOnce(&CXuMiBeadPilot::end, 3.9f);
}

void CXuMiBeadPilot::mapPlayer() {
    animate(place(this, sprite(kMap), {480, 300}, {.scale = 0.2f, .opacity = 0}),
            sequence(spawn(fadeIn(1), scaleBy(1, 7.5f)), spawn(scaleBy(0.4f, 2), fadeOut(0.4f))));
}

void CXuMiBeadPilot::end() {
    request(Request::TutorialStep).u8(kStepInTown).send();
    // Clears the flight, or whatever else the layer shows when the talk is started directly.
    removeAllChildren();
    animate(place(this, sprite(kSky), {795, 320}), moveTo(8, {180, 320}));
    m_speech = place(this, plainLayer(), {}, {.z = kRoleTalkTag, .tag = kRoleTalkTag});
    place(m_speech, sprite(strFormat("role/rolebody%d.png", player().roleId)), {190, 230},
          {.z = 1, .tag = kRoleTag, .scale = 0.8f, .opacity = 0});
    place(m_speech, sprite("guide/msgbox.png"), {550, 320}, {.z = 1, .tag = kRoleBoxTag, .opacity = 0});
    place(m_speech, speech("OPENXUMITALK2"), {560, 312}, {.z = 1, .tag = kRoleTextTag, .opacity = 0});
    scheduleOnce(&CXuMiBeadPilot::after4s, 1);
}

// Runs one second after end. The state changes before the fade starts, so a tap during the 0.3 s
// fade already moves the talk on.
void CXuMiBeadPilot::after4s() {
    m_talk = Talk::Role;
    for (Node* part : m_speech->getChildren()) {
        part->run(fadeIn(0.3f));
    }
}

bool CXuMiBeadPilot::ccTouchBegan(const Touch&) {
    switch (m_talk) {
        // A tap before the role's words appear is claimed but changes nothing.
        case Talk::NotYet: break;
        case Talk::Role:
            m_talk = Talk::FirstAnswer;
            dragonTalk("PILOT27");
            break;
        case Talk::FirstAnswer:
            m_talk = Talk::SecondAnswer;
            dragonTalk("OPENXUMITALK");
            break;
        case Talk::SecondAnswer: enterTown(); break;
    }
    return true;
}

void CXuMiBeadPilot::dragonTalk(std::string_view textKey) {
    // The first answer has to clear the role's talk and the second has to clear the first answer,
    // so the tags of both are removed each time.
    for (const int tag : {kGuideTag, kGuideBoxTag, kGuideTextTag, kRoleTalkTag}) {
        removeChildByTag(tag);
    }
    // Mirrored by a scale, as the guide's pictures are wherever they face the other way.
    for (const auto& [picture, at, tag] : {std::tuple{"guide/pilotnpc1.png", Point{800, 250}, kGuideTag},
                                           std::tuple{"guide/msgbox.png", Point{400, 320}, kGuideBoxTag}}) {
        if (Sprite* shown = place(this, sprite(picture), at, {.z = 1, .tag = tag})) {
            shown->setScaleX(-1);
        }
    }
    place(this, speech(textKey), {400, 330}, {.z = 1, .tag = kGuideTextTag});
}

// After a full play this is the second raise of guideStep, the first being in openCintamani; a
// player who resumes at end gets only this one.
void CXuMiBeadPilot::enterTown() {
    ++player().guideStep;
    scene().replaceMain();
    for (const std::string_view picture : {kMap, kNight, kSky, kBead}) {
        textures::drop(picture);
    }
    scene().setPilotData(nullptr);
}

}  // namespace tavik
