#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cards/GrowthRules.h"
#include "core/CardRules.h"
#include "core/ScreenArguments.h"
#include "core/Ui.h"

namespace tavik {

struct GoodsInfo_ {
    int goodsId = 0;
    int count = 0;
};

// Levels a card up. Pills are fed to a preview, by tapping or holding their slots, and sent all at once.
class CUpgradeLayer : public Layer {
public:
    /// The buttons, which the screen tells apart by them, and the level's caption.
    enum Tag {
        kSlotFrameTag = 200,
        kSlotIconTag = 201,
        kSlotCountBackTag = 202,
        kSlotCountTag = 203,
        kLevelCaptionTag = 1632,
        kCloseTag = 1930,
        kLevelUpTag = 1931,
        kSlotTag = 2000,  ///< + the slot
    };

    CUpgradeLayer(int cardKey, GrowthEntrance entrance) : m_cardKey(cardKey), m_entrance(entrance) {}

    bool init() override;
    // Applies the reply in CCardUpgradeData.
    void upgradeConfirm();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& /*touch*/) override { stopFeeding(); }

private:
    struct Slot {
        Ref<Node> node;
        std::uint32_t left = 0;  // held and not yet fed
    };

    void loadStaticUI();
    void loadDynamic();
    void showCardState();
    void fillSlot(int index);
    void showTotals();
    void showPreview(std::uint32_t exp);
    void showLevels(std::optional<int> previewLevel);

    bool heldSlotContains(const Touch& touch) const;
    void continuousEatExp();
    void restroreExpIcon();
    void stopFeeding();
    void refuseFeed(std::string_view textKey);
    void addSaverCall(int index);
    void addSaverInfo(int goodsId);
    void updateSaverInfo(int index);

    void sendFedGoods();
    void applyResult();
    void playAni();
    void playTipsAni();
    void particleEffects();
    // Another form of the result, with a level's four lines at once. Nothing starts it.
    void playAni3();
    void playAni2();
    void close() const;
    void breakGuide(int step);

    static inline int s_iLeftLevels = 0;
    static inline int s_iEatCount = 0;
    static inline int s_iTipLine = 1;

    int m_cardKey;
    GrowthEntrance m_entrance;
    ExpTable m_expTable;
    int m_maxLevel = 0;
    int m_level = 0;
    int m_targetLevel = 0;  // the highest that the preview has reached
    std::uint32_t m_expAdded = 0;
    std::uint32_t m_coinCost = 0;
    std::vector<GoodsInfo_> m_fedGoods;
    bool m_atMax = false;

    std::optional<int> m_heldSlot;
    bool m_repeating = false;  // the hold has outlasted a tap
    int m_animLevels = 0;
    int m_baseLevel = 0;

    std::array<Slot, kExpPillCount> m_slots;
    Ref<Progress> m_expBar;
    Ref<Sprite> m_arrow;
    Ref<Label> m_levelCaption;
    Ref<Label> m_levelLabel;
    Ref<Label> m_previewLabel;
    Ref<Label> m_expLabel;
    Ref<Label> m_costLabel;
    Ref<CCButton> m_closeButton;
    Ref<CCButton> m_levelUpButton;
};

}  // namespace tavik
