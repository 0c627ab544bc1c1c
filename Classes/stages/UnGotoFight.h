#pragma once

#include <array>

#include "core/Ui.h"
#include "widgets/Modal.h"

namespace tavik {

/// Offers the two stamina goods to a player who is too tired to fight, or the way to the store.
class CUnGotoFight : public CModalLayer {
public:
    /// The one popup, shown first if there is none. The owner redraws its stamina when the popup closes.
    static CUnGotoFight* instance(Node* owner);
    /// Its close button, on the panel.
    static constexpr int kCloseTag = 11;
    /// An item's count, in the item's frame, which carries the goods id as its tag.
    static constexpr int kCountTag = 1;
    static void freeInstance();
    static void assignmentNULL() { freeInstance(); }

    explicit CUnGotoFight(Node* owner) : m_owner(owner) {}

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void clearLayer() override { freeInstance(); }

private:
    struct Offer {
        int goodsId = 0;
        bool held = false;       // the backpack has a record of it, which may count 0
        std::int64_t count = 0;  // as shown: a record of 0 used once shows -1
        Ref<Node> frame{};
        Ref<Label> countLabel{};
    };

    void loadStaticUI();
    Offer addOffer(int goodsId, int quality, std::string_view nameKey, float x);
    void choose(Offer* offer);
    void btnCall();
    void GotoBackPackbtnCall();
    void useChosen();
    void showUsed(Offer& offer);
    void updatePreviousMenu();
    static bool isHaveLiquor();

    Weak<Node> m_owner;
    std::array<Offer, 2> m_offers;
    Offer* m_chosen = nullptr;
    Ref<Node> m_marker;
    Ref<Label> m_usesLabel;
    Ref<CCButton> m_action;
    int m_usesShown = 0;
};

}  // namespace tavik
