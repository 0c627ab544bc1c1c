#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "widgets/FlipFrameBase.h"

namespace tavik {

struct ARTICLEDATA;

/// A small popup that offers two goods to choose from and use. Each is known by its side: 0 left, 1 right.
class CGoodsChoice : public CFlipFrameBase {
protected:
    static constexpr int kButtonPriority = -131;

    /// Builds the frame, without an OK button.
    void openChoice();
    /// The goods' button carries the tag.
    void addGoods(int side, int goodsId, float x, std::string_view caption, float fontSize, int tag);

    int goodsIdAt(int side) const { return m_offers.at(side).goodsId; }
    CCButton* buttonAt(int side) const { return m_offers.at(side).button; }
    /// The first stack of those goods, whatever it counts, or null: goods are held while the backpack has a record.
    const ARTICLEDATA* heldAt(int side) const;
    /// That stack while it counts any, or null.
    const ARTICLEDATA* stockedAt(int side) const;
    bool holdsAny() const;
    /// The caption of a button that uses when any goods is held, and otherwise buys.
    std::string renewButState() const;
    /// Shows how many are held, and covers the goods when asked.
    void showCount(int side, bool covered);

    std::optional<int> selected() const { return m_selected; }
    virtual void seleteGoods(int side);
    void clearSelection();

    /// Asks to use one of a held stack, while fewer are unanswered than the stack counts. There is no spinner, so the
    /// selection may have changed by the time of the reply. The use of a stack that counts none is asked for too, and
    /// left to the server to refuse; nothing is booked against it.
    void sendUse(int side);
    /// Takes the goods of the oldest unanswered use out of the backpack, and tells their side.
    std::optional<int> bookUse();

private:
    struct Offer {
        int goodsId = 0;
        Ref<CCButton> button;
        Ref<Label> count;
        Ref<Node> cover;
    };

    std::array<Offer, 2> m_offers;
    std::optional<int> m_selected;
    std::deque<int> m_unanswered;
    Ref<Node> m_marker;
};

}  // namespace tavik
