#pragma once

#include <string>
#include <vector>

#include "core/Ui.h"
#include "data/Records.h"

namespace tavik {

// Raises the stage of a card or a piece of equipment for a twin of it and coins, as CAdvanceData offers.
class CCardAdvance : public Layer {
public:
    bool init() override;
    void onExit() override;

    // The default material, whose id and stage tell the picker what to offer. A pick does not change it.
    const CARDDATA& getCardMaterial() const { return m_cardMaterial; }
    const EQUIPDATA& getEquipMaterial() const { return m_equipMaterial; }
    int getMaterial() const { return m_materialKey; }
    void setMaterial(int key) { m_materialKey = key; }
    // Shows which material is chosen.
    void upMaterial();

    // Plays the result in place of the preview.
    void cartoon();

private:
    // What is being advanced, as it was before.
    struct Target {
        std::string name{};
        std::string kindName{};
        std::string iconFile{};
        std::string effectIcon{};
        int level = 0;
        int stage = 0;
        int maxStage = 0;
        int quality = 0;
        std::vector<std::pair<Stat, std::uint32_t>> values{};
    };

    bool renew();
    void addNeeds();
    Label* addNeed(int row, Node* shown, std::string_view words, bool met);
    void addGains();
    void addMiddle();
    void requestStage();
    void showAdvanced();

    Target m_target;
    CARDDATA m_cardMaterial;
    EQUIPDATA m_equipMaterial;
    int m_materialKey = 0;
    int m_materialCount = 0;
    bool m_coinsEnough = true;
    Ref<Label> m_materialLabel;
};

}  // namespace tavik
