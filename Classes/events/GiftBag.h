#pragma once

#include <vector>

#include "data/Records.h"
#include "widgets/Modal.h"

namespace tavik {

// Lists what the player has just received, or what a gift holds. Its lines are queued before it opens, and dropped
// when it leaves the stage.
class CGiftBag : public CModalLayer {
public:
    /// On the panel.
    static constexpr int kConfirmTag = 50;
    static constexpr int kTitleTag = 51;

    static void giftBagPush(GIFTBAG line);
    static void removeData();

    bool init() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void clearLayer() override { deleteThis(); }

    // Shows the gained goods in the backpack's grid, if that is open.
    void upBackpack() const;
    // Turns the popup into the preview of a gift.
    void vipSpecialDispose();
    // Closes it at once.
    void deleteThis();

private:
    // One line as it is shown. The icon may be missing.
    struct Entry {
        GIFTBAG line;
        Ref<Node> name;
        Ref<Node> icon;
        Ref<Node> count;
    };

    void loadFrame();
    void loadStaticUI(const GIFTBAG& line, Point iconAt, int nameRise);
    void showTips(const GIFTBAG& line);
    void showItemInfo(const GIFTBAG& line, bool owned);

    std::vector<Entry> m_entries;
    Ref<Label> m_title;
    Ref<Node> m_confirm;
    bool m_owned = true;
};

}  // namespace tavik
