#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CPackage;

/// A player who holds the wanted chip.
struct LOOTCHIPDATA {
    struct Card {
        std::string iconFile;
        int quality = 0;
    };

    int level = 0;
    std::uint32_t playerId = 0;
    int rank = 0;
    std::string name{};
    std::vector<Card> cards{};
    bool underTruce = false;
};

/// The players from whom one chip can be plundered.
class CLoatChip : public Layer {
public:
    /// The refresh button, and the energy frame that holds the bar (1) and its text (2).
    static constexpr int kRefreshTag = 88;
    static constexpr int kEnergyTag = 800;

    bool init() override;
    void receiveData(CPackage& in);
    void loadUi();

private:
    void loadEnergy();
    void addTarget(const LOOTCHIPDATA& target, int index, Point at);
    void regainRefreshBut();
    void lootFrame(const LOOTCHIPDATA& target);

    int m_chipId = 0;
    std::string m_chipName;
    std::vector<LOOTCHIPDATA> m_targets;
    Ref<CCButton> m_refreshButton;
    int m_refreshLock = 0;  ///< Seconds left.
};

}  // namespace tavik
