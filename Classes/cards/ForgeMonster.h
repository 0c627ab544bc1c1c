#pragma once

#include "cards/SoulRules.h"
#include "core/Ui.h"

namespace tavik {

/// The refinery of one soul track. It previews what the pickers beside it offer; the packs change only when the server
/// has confirmed the whole list.
class CForgeMonster : public Layer {
public:
    /// The figures' labels, as they are looked up.
    enum Tag {
        kBackTag = 100,
        kConfirmTag = 101,
        kBonusTag = 1988,
        kNextBonusTag = 1989,
        kPointsTag = 1990,
        kLevelTag = 1991,
        kBarFrameTag = 2000,
        kFillMarkerTag = 2001,
    };

    explicit CForgeMonster(int track) : m_soul{track} {}

    bool init() override;

    /// Previews one more unit. False, with nothing but the spill flag changed, when the track cannot take it.
    bool updateContent(SoulSource kind, int quality);
    void setRefineryData(const Refinery_& pick) { m_refineryData.add(pick); }
    const RefineryList& getRefineryData() const { return m_refineryData; }
    /// Set by a unit that would have overfilled the last level.
    bool getSpill() const { return m_spill; }
    void setSpill(bool spill) { m_spill = spill; }
    /// Without picks the back button stands alone; with them the confirm button joins it.
    void setPosForBtn(bool backOnly);

    /// Takes the picks out of the packs and returns to the overview.
    void upDataLocalData(int level, int soulPoint);

private:
    void loadStaticUI();
    void loadDynamicUI();
    Label* addValueLine(float y, Tag tag);
    void showProgress();
    void showNextLevel();
    void updateUI();
    void celebrateLevel();
    void refine();

    SoulProgress m_soul;
    int m_startLevel = 0;
    RefineryList m_refineryData;
    bool m_spill = false;

    Ref<Label> m_bonusLabel;
    Ref<Label> m_nextBonusLabel;
    Ref<Label> m_pointsLabel;
    Ref<Label> m_levelLabel;
    Ref<Progress> m_progress;
    Ref<Sprite> m_fillMarker;
    Ref<CCButton> m_backButton;
    Ref<CCButton> m_confirmButton;
};

}  // namespace tavik
