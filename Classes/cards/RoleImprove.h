#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Ui.h"

namespace tavik {

/// The state of the star tree.
struct IMPROVEDATA {
    int cardId = 0;
    int cardKey = 0;
    int stage = 0;
    std::uint32_t stars = 0;  ///< Those not yet spent.
    std::uint32_t starsTotal = 0;
    std::uint32_t gainCode = 0;  ///< Of the next training: ten times the gain, plus its `Stat`.
    std::uint16_t starsNeeded = 0;
    std::uint32_t coinsNeeded = 0;
    std::uint16_t trainCount = 0;
    std::array<std::uint32_t, 3> totals{};  ///< The attack, defence and life gained so far.
    std::string text;

    // From the card table
    std::string pictureName;
    int quality = 0;
    int vocation = 0;
};

/// The star tree, where stars and coins train the leading role. Only the server's records change what it shows.
class CRoleImprove : public Layer {
public:
    bool init() override;

    void refrashUI(IMPROVEDATA record);

private:
    void _loadUI();
    void _loadTopBar();
    void _loadBottomBar();
    void _loadStarsAndPath();
    void _showCard();
    void _train();
    void _playStarsAnimation();
    void moveStarsAlongPath();
    void _returnToMainTown();
    /// A point of the background, from its centre.
    Point fromCentre(Point offset) const;

    std::optional<IMPROVEDATA> m_improveData;
    /// The coins of a training whose record has yet to arrive.
    std::uint32_t m_pendingCost = 0;

    Ref<Sprite> m_background;
    Ref<Label> m_starsLabel;
    Ref<Label> m_coinsLabel;
    Ref<Label> m_trainCountLabel;
    Ref<Label> m_starsNeededLabel;
    Ref<Label> m_coinsNeededLabel;
    Ref<Label> m_textLabel;
    Ref<Label> m_gainLabel;
    std::array<Ref<Label>, 3> m_totalLabels;
    Ref<Sprite> m_smallStar;
    Ref<Sprite> m_bigStar;
    Ref<Node> m_cardShow;
};

}  // namespace tavik
