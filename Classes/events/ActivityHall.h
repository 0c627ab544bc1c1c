#pragma once

#include "events/TapWatchingLayer.h"

namespace tavik {

// A strip of six events. Tapping one asks the server for it, and the reply opens it.
class CActivityHall : public TapWatchingLayer {
public:
    enum class Event { PeachFeast, Incense, LuckyDial, Cornucopia, Dungeons, TreasureBoxes, Count };

    bool init() override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void loadHallUi();
    void loadCellSprite(Node* cell, Event event);
    void callIconBut(Event event);
    void tableCellTouched(Event event);
    static void exitHall();

    // The strip and the cell's button both report a tap.
    bool m_acted = false;
};

}  // namespace tavik
