#pragma once

#include <array>
#include <vector>

#include "cards/GrowthRules.h"
#include "core/ScreenArguments.h"
#include "core/Ui.h"

namespace tavik {

class CPackage;
struct SKILLDATA;

// Raises a skill's experience by consuming other skills, which the backpack's picker chooses.
class CSkillUpgrade : public Layer {
public:
    // Set by whoever asks for the preview.
    static inline GrowthEntrance s_iEntrance = GrowthEntrance::None;

    bool init() override;
    // The preview, which builds the screen, and the result.
    void receiveData(CPackage& in);
    void receptionData(CPackage& in);

    int getSkillIdx() const { return m_skillKey; }
    // Null when the player does not hold it.
    SKILLDATA* getUpgradeSkill() const;
    // The keys of the chosen materials. The picker rewrites them and then calls `renewSkillMaterial`.
    std::vector<int>& getMarterialData() { return m_materials; }
    void renewSkillMaterial();

private:
    void loadBaseUi();
    void loadSkillUi();
    void loadMoney();
    void loadSkillMaterial();
    float percentOf(std::int64_t exp) const;
    void expGrooveRise();
    void renewNeedMoney(bool levelReached);
    void confirm();
    void particleCartoon();
    void upSkillCartoon();
    void removeSkillMaterial();
    void infoHimt();

    int m_skillKey = 0;
    SkillType m_skillType = SkillType::Innate;
    int m_exp = 0;
    int m_needExp = 0;
    bool m_levelUp = false;
    int m_newLevel = 0;
    std::vector<int> m_materials;
    std::size_t m_cartoonStep = 0;  // materials already sent flying
    std::int64_t m_cost = 0;
    bool m_coinsEnough = true;

    Ref<Node> m_skillPanel;
    Ref<Node> m_coinPanel;
    Ref<Sprite> m_skillIcon;
    Ref<Label> m_costLabel;
    std::array<Ref<CCButton>, kMostSkillMaterials> m_slots;
};

}  // namespace tavik
