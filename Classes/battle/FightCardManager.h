#pragma once

#include <array>
#include <memory>
#include <set>
#include <string_view>

#include "battle/FieldGeometry.h"
#include "battle/rules/FightState.h"
#include "engine/Node.h"

namespace tavik {

class CCButton;
class CCardShadow;
class CFightCard;
struct SKILLANIMATIONDATA;
struct SKILLEFFECT;

/// The guidance of the two fights that teach something. The battle waits at a step that is no multiple of ten.
enum class BattleLesson { None = 0, RageAwaited = 10, RageReady = 12, DropAwaited = 20, DropShown, DropPicked };

/// The touch priority of the battle screen and of all its buttons.
inline constexpr int kBattlePriority = 99;

/// The director of a battle: it builds the field and shows each step that the worker computes.
class CFightCardManager : public Node {
public:
    explicit CFightCardManager(std::shared_ptr<CFightCardTeamData> team);
    ~CFightCardManager() override;

    /// Switches a living card's ready-to-fire pulse on or off.
    void updateCard(int slot, bool on);

    BattleLesson lesson() const { return m_lesson; }
    void setLesson(BattleLesson lesson) { m_lesson = lesson; }
    /// Null for an empty slot, and for a card that could not be made.
    CFightCard* cardAt(int slot) const { return figureAt(slot).card; }

private:
    enum Z {
        kBackgroundZ = -1,
        kSunkenDarkZ = 0,
        kSummonedZ = 22,
        kDarkZ = 23,
        kSkillNameZ = 23,
        kRagingCardZ = 24,
        kRageEffectZ = 26,
        kRageNameZ = 27,
        kDropZ = 27,
        kHitEffectZ = 200,
        kMissZ = 201,
        kNumberZ = 1000,
    };
    enum class Phase { Entering, Buffing, Waiting, Presenting };

    /// What stands in a slot. Either may be missing.
    struct Figure {
        Ref<CFightCard> card;
        Ref<CCardShadow> shadow;
    };

    /// The action being shown, with its table rows.
    struct Playback {
        CARDATTACK action;
        const SKILLEFFECT* effect = nullptr;
        const SKILLANIMATIONDATA* animation = nullptr;
        std::set<std::string_view> soundsPlayed;

        bool isSkill() const { return action.skillId != kNormalAttack; }
    };

    static FieldSide sideOf(int slot) { return isOwnSlot(slot) ? FieldSide::Own : FieldSide::Enemy; }
    const Figure& figureAt(int slot) const;

    // FightCardManager.cpp: set-up, entry, passive skills and the tick
    void addFigure(const TEAMDATA& data);
    void _joinFight();
    float _cardJoin(int slot, float wait);
    void _bossJoin(int slot, float wait);
    void _joinedCallback() { --m_entriesAwaited; }
    void _playBuffAnimation();
    int announcePassiveSkills(const TEAMDATA& data, CFightCard& card);
    void _playBuffSound();
    void _playBuffEnd();
    void _updateSelf();
    void _refrashCardState();
    void redrawMarks(const TEAMDATA& data);
    void requestNextStep();

    // ActionPlayback.cpp: the chain of an action's steps
    void _startAttack(const CARDATTACK& action);
    bool lookUpAction();
    void abandonAction();
    void next(TimerMethod step, float wait);
    void _preparAttack();
    void _selectBaseNormalSkill();
    float openRageSkill();
    void _createBaseSkillBackColor();
    void _createAlterSkillBackColorZOrder();
    void _createBaseSkillName(const SKILLANIMATIONDATA& animation);
    float slideSkillName();
    void _preparSkillAttack();
    void _moveSkill();
    void _move();
    bool keepsZOrder() const;
    float approachScale(const TEAMDATA& target) const;
    void _attack();
    void _home();
    const Figure& attacker() const { return figureAt(m_playing.action.attacker); }

    // StepResults.cpp: what an action or a round end did, and the drops
    bool isFriendly() const;
    int hitsPerTarget() const;
    void showResults();
    void showHit(const DEFENDCARD& result, const TEAMDATA& target);
    void showDamage(const DEFENDCARD& result, const TEAMDATA& target);
    void showHealing(std::uint32_t value, Point at);
    void showRevival(int slot);
    void showHitEffect(const TEAMDATA& target);
    void showExtraEffect(const DEFENDCARD& result, const TEAMDATA& target);
    void showLife(const TEAMDATA& data);
    void showDeath(const TEAMDATA& data);
    void playOncePerAction(std::string_view soundFile);
    void _dot();
    void addDrop(Drop drop, Point at);
    void _pickCoin(CCButton* button, Drop drop);

    std::shared_ptr<CFightCardTeamData> m_team;
    std::array<Figure, kSlotCount> m_figures;
    Weak<Node> m_darkLayer;
    Playback m_playing;
    Phase m_phase = Phase::Entering;
    BattleLesson m_lesson = BattleLesson::None;
    int m_entriesAwaited = 0;
};

}  // namespace tavik
