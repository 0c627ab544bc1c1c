#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

class CPackage;

struct TOLLGATE {
    std::uint32_t id = 0;  ///< The map id times 100, plus the stage's position.
    int triesToday = 0;
};

/// A map's award. Only goods have a name and an icon, and only the full-star award counts stars.
struct AWARD {
    ItemKind kind = ItemKind::None;
    int itemId = 0;
    std::string name;
    std::string iconName;  ///< Without its folder.
    int starsEarned = 0;
    int starsNeeded = 0;
    bool claimed = false;
};

/// The stage list of the map that the player entered last.
class CTollgateData {
public:
    static constexpr int kAllPassed = 255;  ///< As the open index
    static constexpr int kNoStage = 255;    ///< As a fight index
    static constexpr std::size_t kPassAward = 0;
    static constexpr std::size_t kStarAward = 1;

    static CTollgateData* Get();

    void copyPackage(CPackage& in);
    /// Credits a won fight's stars to the chosen stage and to the full-star award.
    void creditStars(int earned);

    std::vector<TOLLGATE>& GetTollPack() { return m_stages; }
    /// In the order of the stages.
    std::vector<int>& getStarData() { return m_stars; }
    /// Empty before the first reply, then the pass award and the full-star award.
    std::vector<AWARD>& getAward() { return m_awards; }

    /// The background scene's id.
    std::uint32_t GetFightMapId() const { return m_sceneId; }
    /// The map's id.
    std::uint32_t getNameIdIcon() const { return m_mapId; }

    /// The highest stage that may be fought.
    int GetOpenIdx() const { return m_openIndex; }
    void setOpenIdx(int index) { m_openIndex = index; }
    /// The row that the player touched.
    void setChosenIdx(int index) { m_chosenIndex = index; }
    /// The stage that the list hands to the fight's screens.
    int getFightIdx() const { return m_fightIndex; }
    void setFightIdx(int index) { m_fightIndex = index; }
    /// The stage to come back to.
    int getBackFightIdx() const { return m_backFightIndex; }
    void setBackFightIdx(int index) { m_backFightIndex = index; }

    /// The stage being fought; null when the list does not hold it.
    TOLLGATE* getChosenStage();
    void setChosenStage(std::uint32_t stageId) { m_chosenStageId = stageId; }

    bool getEliteOpenState() const { return m_eliteOpen; }
    void setEliteOpenState(bool open) { m_eliteOpen = open; }

private:
    CTollgateData() = default;

    std::vector<TOLLGATE> m_stages;
    std::vector<int> m_stars;
    std::vector<AWARD> m_awards;
    std::uint32_t m_sceneId = 0;
    std::uint32_t m_mapId = 0;
    std::uint32_t m_chosenStageId = 0;
    int m_openIndex = 0;
    int m_chosenIndex = 0;
    int m_fightIndex = kNoStage;
    int m_backFightIndex = kNoStage;
    bool m_eliteOpen = false;
};

}  // namespace tavik
