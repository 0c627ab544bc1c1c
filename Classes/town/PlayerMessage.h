#pragma once

#include <cstdint>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace tavik {

/// The town's player panel: portrait, name and bars at the top left, and the purse along the bottom edge.
/// It is built over four frames; a setter does nothing for a part that is not there yet.
class CPlayerMessage : public Layer {
public:
    bool init() override;
    void update(float seconds) override;

    /// Shows every figure as the player record has it. The name and the levels stay until the town is built anew.
    void refresh();
    void resetVigour(float percent);
    void resetEnergy(float percent);
    void resetExp(float percent);
    void resetAbility(std::uint32_t power);
    void resetCoin(std::uint32_t coins);
    void resetStone(std::uint32_t premium);

private:
    struct Gauge {
        Ref<Progress> bar;
        Ref<Label> count;

        void show(float percent, std::string_view figures = {}) const;
    };

    static Gauge addGauge(Node* parent, std::string_view groove, std::string_view filling, Point at);
    void _loadPlayerImage();
    void _loadPlayerVit();
    void _loadAbility();
    void _loadCoinUI();

    Gauge m_experience;
    Gauge m_stamina;
    Gauge m_energy;
    Ref<BitmapLabel> m_power;
    Ref<Label> m_coins;
    Ref<Label> m_premium;
    std::size_t m_buildStep = 0;
};

}  // namespace tavik
