#pragma once

#include "backpack/BackpackRules.h"
#include "core/ScreenArguments.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CPackage;
class Slider;
struct EQUIPDATA;

// Raises the level of a piece of equipment for coins. A slider chooses the target.
class CIntensifyEquip : public Layer {
public:
    // Where the home button leads back to. Set by whoever asks the server for this screen.
    static inline GrowthEntrance s_iEntrance = GrowthEntrance::None;

    enum Tag {
        kNatureTag = 1,  // holds both boxes; the "before" figures in it carry the next two
        kBeforeLevelTag = 1,
        kBeforeValueTag = 2,
        kCoinsTag = 2,  // holds the player's coins
        kStrengthenTag = 10,
        kHomeTag = 11,
    };

    CIntensifyEquip(int equipKey, float growth, int baseValue);
    ~CIntensifyEquip() override;

    // False without a piece under the key.
    bool init() override;
    // Takes the server's answer to a strengthening.
    void responseRenewUi(CPackage& reply);

private:
    // The labels of the box "before" or "after".
    struct Figures {
        Ref<Label> level;
        Ref<Label> value;
    };

    EQUIPDATA* piece() const;
    void loadBaseUi();
    void loadEquipIcon();
    Figures loadNature(Node* container, int column, std::string_view titleKey, Colour colour) const;
    void needMoney();
    void loadUseCoin();
    void initialAgain();
    void loadControlSlider();
    void valueChanged(float value);
    void renewUi();
    void confirm();
    void exit();

    int m_key;
    Strengthening m_rule;
    int m_level = 0;
    int m_target = 0;
    int m_highest = 0;
    // Taken from the player's coins ahead of the answer.
    std::uint32_t m_paid = 0;

    Ref<Slider> m_slider;
    Ref<CCButton> m_home;
    Ref<CCButton> m_strengthen;
    Figures m_before;
    Figures m_after;
    Ref<Label> m_cost;
    Ref<Label> m_coins;
};

}  // namespace tavik
