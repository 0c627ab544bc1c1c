#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeManager.h"
#include "engine/Sprite.h"
#include "holy/HolyCarousel.h"

namespace tavik {

class CCButton;
struct HOLYMONSTERDATA;

/// The six holy monsters, each with the chips that compose and raise it.
class CHolyMonster : public CHolyCarousel, public CTimeManagerDelegate {
public:
    /// What the screen's children are looked up by. The monster buttons count on from the first.
    enum class Tag {
        NoTruce = 258,
        TruceClock = 259,
        Countdown = 555,
        FirstMonster = 700,
        ExpFrame = 800,
        Name = 801,
        Level = 802,
        Composed = 803,
        ChipTotal = 804,
        MainButton = 805,
        MainCaption = 806
    };
    /// The monster's picture on an octagon; in a chip slot, the chip's button and its held count.
    static constexpr int kPictureTag = 1;
    static constexpr int kChipButtonTag = 2;
    static constexpr int kChipCountTag = 1;

    CHolyMonster();

    bool init() override;
    /// Selects the first monster, or else the one whose chip was last tapped.
    void initial(bool selectFirst);
    void loadUi();

    // What the replies tell
    void composeHolyUpData();
    void upHolyLvUpData();
    void changeUpTime();
    void loadNotFightTime(std::uint32_t seconds);

private:
    void loadInfo();
    void loadTruceRow();
    void loadButtons();
    void showNoTruce();

    void drawPage(Node* page, int index) override;
    void callHolyDataUp(bool turned) override;
    void renewSlotPlace();
    void renewFigures();
    void expDataRenew(const HOLYMONSTERDATA& monster);
    void monsterRenew(const HOLYMONSTERDATA& monster);
    void upLvRenewState(const HOLYMONSTERDATA& monster);
    void upLvReply();
    void deductChip();
    void showResult(std::string_view titleKey, const std::string& headline);
    void updataTime();

    void groundOrUp();
    void upHolyMonster(int index);
    void lootChipRequest(int chipId);
    void describeHolyMonsterData();

    void guidanceJudge();
    void breakGuide();

    /// A copy; a blank one when the list is too short.
    HOLYMONSTERDATA selected() const;

    Ref<Progress> m_expBar;
    Ref<Label> m_exp;
    Ref<Label> m_name;
    Ref<Label> m_level;
    Ref<Label> m_composed;
    Ref<Label> m_chipTotal;
    Ref<Label> m_mainCaption;
    Ref<Label> m_noTruce;
    Ref<CTimeManager> m_countdown;
    Ref<CTimeManager> m_truceClock;
    Ref<Node> m_marker;
    Ref<CCButton> m_mainButton;
    Ref<CCButton> m_summonButton;
    Weak<CCButton> m_guidedChip;
    std::vector<Ref<CCButton>> m_monsterButtons;
    int m_levelBefore = std::numeric_limits<int>::max();
    bool m_replyHandled = true;
};

}  // namespace tavik
