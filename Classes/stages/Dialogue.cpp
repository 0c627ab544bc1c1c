/*
 * Plays a story conversation and then moves the game on. DilogueData starts it after creation: it
 * finds the talk, draws the background and shows the first line. A touch, or a minute without one,
 * runs talkAlt, which clears the shown line and draws the next. After the last line, finish
 * chooses between the town, a stage list and the fight held by the scene.
 */
#include "stages/Dialogue.h"

#include "core/MainScene.h"
#include "data/User.h"
#include "net/Request.h"
#include "stages/StageRules.h"
#include "tables/DialogConfig.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = 2;
constexpr float kSecondsPerLine = 60;
constexpr int kTalkBeforeOpeningFight = 1;
constexpr int kTalkAfterOpeningFight = 2;

struct LineLayout {
    Point portrait{};
    Point box{};
    Point words{};
    float portraitScale = 1;
    bool namePlate = false;
};

LineLayout layoutOf(const TALK& line, bool tutorial) {
    if (line.isPlayer()) {
        return {{220, 250}, {590, 320}, {635, 260}, 0.8f};
    }
    if (line.type == TalkType::Left) {
        return tutorial ? LineLayout{{210, 355}, {570, 320}, {615, 260}, 1, true}
                        : LineLayout{{220, 240}, {560, 320}, {605, 260}};
    }
    // A type that is neither left nor right gets the default layout, with all points at the origin
    // and no name plate.
    return line.type == TalkType::Right ? LineLayout{{770, 350}, {410, 320}, {445, 260}, 1, true} : LineLayout{};
}

}  // namespace

bool CDialogue::isTutorial() const {
    return m_dialogueId == kTalkBeforeOpeningFight || m_dialogueId == kTalkAfterOpeningFight;
}

void CDialogue::DilogueData(int dialogueId, int mapId, int /*extra*/) {
    m_dialogueId = dialogueId;
    m_mapId = mapId;
    if (isTutorial()) {
        constexpr int kStepAfterFirstTalk = 2;
        constexpr int kStepAfterSecondTalk = 4;
        // The step is reported as the talk begins: 2 for the first talk, 4 for the second.
        const int step = dialogueId == kTalkBeforeOpeningFight ? kStepAfterFirstTalk : kStepAfterSecondTalk;
        request(Request::TutorialStep).u8(step).send();
    }
    m_dialogue = CDialogConfig::Get()->Find(dialogueId);
    // No touches are claimed and no timer runs yet, so talkAlt cannot meet the null dialogue.
    if (!m_dialogue) {
        return request(Request::StageList).u32(mapId).sendAndWait();
    }
    place(this, sprite(m_dialogue->background), kWindowCentre, {.z = 1, .scale = 1.11f});
    if (m_dialogue->lines.empty()) {
        // Without a line there is nothing to touch, so the end comes by itself, on a later tick
        // and not inside this call.
        return scheduleOnce(&CDialogue::finish, 0);
    }
    dilogueDataAlt(m_dialogue->lines.front());
}

void CDialogue::dilogueDataAlt(const TALK& line) {
    claimTouches(kPriority);
    const LineLayout layout = layoutOf(line, isTutorial());
    const bool mirrored = line.type == TalkType::Right;
    place(this, flipped(portraitOf(line), mirrored), layout.portrait,
          {.z = 2, .tag = kPortraitTag, .scale = layout.portraitScale});
    place(this, flipped(sprite("guide/msgbox.png"), mirrored), layout.box, {.z = 2, .tag = kBoxTag});
    place(this, getLabel(withLineBreaks(line.text), 24, kCream, {400, 330}, Align::Left), layout.words,
          {.z = 2, .tag = kTextTag});
    if (layout.namePlate) {
        quaFrame(line, layout.portrait);
    }
    schedule(&CDialogue::talkAlt, kSecondsPerLine);
}

Sprite* CDialogue::portraitOf(const TALK& line) const {
    if (line.isPlayer()) {
        return sprite(strFormat("role/rolebody%d.png", player().roleId));
    }
    return line.type == TalkType::Left && !isTutorial() ? sprite("guide/" + line.image) : frameSprite(line.image);
}

void CDialogue::quaFrame(const TALK& line, Point portraitAt) {
    // The plate's z of 1 puts it behind the portrait at 2. A portrait at 770, 350 has its plate at
    // 768, 270.
    Node* plate =
        place(this, frameSprite(getCardFrame(line.quality)), portraitAt - Point{2, 80}, {.z = 1, .tag = kNamePlateTag});
    // The font asked for is not one the desktop has: its fallback decides the face.
    place(plate, label(line.name, {.font = "Aril", .size = 25}), {153, 65}, {.z = 100});
}

void CDialogue::talkAlt() {
    // Touches and the timer go off first. dilogueDataAlt turns both on again for a next line;
    // after the last one they stay off, so finish is not run twice.
    setTouchEnabled(false);
    unschedule(&CDialogue::talkAlt);
    // The shown line's parts, by the tags 0 to 4.
    for (int tag = kPortraitTag; tag <= kNamePlateTag; ++tag) {
        removeChildByTag(tag);
    }
    if (++m_line < m_dialogue->lines.size()) {
        dilogueDataAlt(m_dialogue->lines[m_line]);
    } else {
        finish();
    }
}

void CDialogue::finish() {
    if (isTutorial()) {
        // Both tutorial talks raise the step, but only the one before the opening fight sends the
        // new value.
        ++player().guideStep;
        if (m_dialogueId == kTalkBeforeOpeningFight) {
            request(Request::TutorialStep).u8(player().guideStep).send();
        }
        return scene().replaceMain();
    }
    // A map's opening talk has the id before its first stage's, and the talk after its boss the one before that.
    // The map's id is the server's, so they are counted as its callers count them, in unsigned numbers.
    const std::uint32_t openingTalk = static_cast<std::uint32_t>(m_mapId) * kStageIdsPerArea;
    const auto talk = static_cast<std::uint32_t>(m_dialogueId);
    // For map 0 the subtraction wraps to the largest unsigned number, which no positive dialogue
    // id equals.
    if (talk == openingTalk || talk == openingTalk - 1) {
        return request(Request::StageList).u32(m_mapId).sendAndWait();
    }
    scene().replaceFight(scene().getFightModele());
}

}  // namespace tavik
