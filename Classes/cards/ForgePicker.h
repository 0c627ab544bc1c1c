#pragma once

#include <string>
#include <vector>

#include "cards/SoulRules.h"
#include "engine/Layer.h"
#include "widgets/ListView.h"

namespace tavik {

class CCButton;
class CForgeMonster;

/// A list beside the refinery, two items a row. A tap offers one unit to the refinery; no pick can be taken back.
class CForgePicker : public Layer {
public:
    bool init() override;
    void ccTouchEnded(const Touch& touch) override;

protected:
    struct Item {
        Refinery_ unit;
        std::string name;
        std::string iconFile;
        int quality = 0;
        std::int64_t left = 1;
    };

    // A slot's children; the button's tag is kButtonTag + its place in the row.
    enum Tag { kNameTag = 20, kFrameTag = 99, kButtonTag = 100, kCountBackTag = 110, kCountTag = 120, kBadgeTag = 130 };

    explicit CForgePicker(Point listAt) : m_listAt(listAt) {}

    /// In key order.
    virtual std::vector<Item> getData() const = 0;
    /// The text key that explains a refused unit.
    virtual const char* refusalKey(CForgeMonster& refinery) const = 0;
    virtual void decorate(CCButton* /*button*/, const Item& /*item*/) const {}
    /// The unit that a tap on the item offers.
    virtual Refinery_ unitOf(const Item& item) const { return item.unit; }

    static bool isSelected(const Item& item);

private:
    void loadDynamicUI();
    int rowCount() const;
    void addToCell(Node* cell, int row);
    void addSlot(Node* cell, int index, float x);
    void pick(int index);

    Point m_listAt;
    std::vector<Item> m_items;
    Ref<CListView> m_tableView;
    bool m_scrolled = false;
};

}  // namespace tavik
