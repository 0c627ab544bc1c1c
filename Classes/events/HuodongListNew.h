#pragma once

#include <vector>

#include "core/TimeManager.h"
#include "data/ActivityData.h"
#include "events/TapWatchingLayer.h"
#include "stages/StaminaGauge.h"

namespace tavik {

class CListView;

// The activity dungeons of one tab: a strip of plates, and the details of the one selected.
class CHuodongListNew : public TapWatchingLayer, public CTimeManagerDelegate {
public:
    // On the screen; the boxes are on the holder, and each box's labels carry the small tags of its own.
    enum Tag { kHomeTag = 11, kHolderTag = 20, kTermsBoxTag = 1, kOpeningBoxTag = 2, kRewardBoxTag = 3 };

    CHuodongListNew();

    bool init() override;
    void ccTouchEnded(const Touch& touch) override;

    void updatePower() { m_stamina.refresh(); }

private:
    void loadStaticUI();
    void createStaticBan();
    void createMapBan();
    void createImportantBan();
    void createCell(Node* cell, int index);

    void touchCell(int index);
    void tableCellTouched(int index);
    void raisePlate(int index);
    void showTerms(const ACTIVITY& entry);
    void showReward(const ACTIVITY& entry, int index);
    void showOpening(const ACTIVITY& entry, int index);

    void change(std::uint32_t tab);
    void fire(const ACTIVITY& entry);
    void updateTime();
    void playerMusic();

    // Outlives the screen, so that the list built after a fight selects the same entry.
    static inline int m_iAtLocal = 0;

    std::vector<ACTIVITY> m_entries;
    std::uint32_t m_tab;
    StaminaGauge m_stamina;
    Ref<CListView> m_strip;
    Ref<Node> m_termsBox;
    Ref<Node> m_openingBox;
    Ref<Node> m_rewardBox;
    Weak<Node> m_rewardFrame;
    int m_rewardId = 0;
    bool m_tabRequested = false;
};

}  // namespace tavik
