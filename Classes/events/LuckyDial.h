#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CLuckDialData;
class DialCursor;
class DialTicketPopup;

// The lucky dial: ten prizes round a start button, and the four pieces that compound into a ticket.
class CLuckyDial : public Layer {
public:
    // The four piece icons are tagged from this one on, in the order of the piece list.
    static constexpr int kFirstPieceTag = 3102;

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override { ccTouchMoved(touch); }

    // The server has chosen the slot: the spin starts.
    void awardRespond();
    // The server has compounded a ticket, which is not in the backpack yet.
    void ApCompound();
    // The prize has come: the dial is ready again.
    void dataInitAgain();
    // Takes up tickets that have been gained.
    void refrashUI();

private:
    void loadDial();
    void addPrizes(Node* dial);
    void showPiece(std::size_t index, int count);
    void showTickets(int count);
    void renewStartBut();
    void setButtonsDisabled(bool disabled);

    void startDialButton();
    void requestAward();
    void buyRolls();
    void compoundRequest();
    void upDataModule();

    void loadTenCursor();
    void changePlaceForTen();
    void removeTenCursor();

    std::shared_ptr<const CLuckDialData> m_data;
    Ref<CCButton> m_home;
    Ref<CCButton> m_start;
    Ref<CCButton> m_compound;
    Ref<Node> m_glow;
    Ref<DialCursor> m_cursor;
    Ref<Label> m_ticketLabel;
    std::array<Ref<Node>, 4> m_pieces;
    std::vector<Ref<Node>> m_luringMarks;
    Weak<DialTicketPopup> m_ticketPopup;
    int m_tickets = 0;
    bool m_idle = true;
    bool m_hasAllPieces = true;
    bool m_marksOnOddSlots = false;
};

// The dial's backdrop alone.
class CLuckyScene : public Layer {
public:
    bool init() override;
};

}  // namespace tavik
