#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

class CPackage;

inline constexpr int kDialSlots = 10;
inline constexpr int kDialTicket = 3101;
// The pieces that make a ticket have this id and the three after it.
inline constexpr int kFirstDialPiece = 3102;

struct DIALDATA {
    ItemKind kind = ItemKind::None;
    int itemId = 0;
    int quality = 0;
    std::string icon;
};

struct FOURDATA {
    std::string icon;
    int quality = 0;
    int count = 0;
};

// What the server says of the lucky dial. Each reply also drives the dial's screen, if it is shown.
class CLuckDialData {
public:
    void receiveLuckData(CPackage& in);
    void receiveOtherData(CPackage& in);
    void receivePieceLotteries(CPackage& in);

    const std::vector<DIALDATA>& getLuckDial() const { return m_slots; }
    const std::array<FOURDATA, 4>& getTianDiXuanHuang() const { return m_pieces; }
    // Where the last spin ends, from 1.
    int targetSlot() const { return m_targetSlot; }

private:
    std::vector<DIALDATA> m_slots;
    std::array<FOURDATA, 4> m_pieces;
    int m_targetSlot = 0;
};

}  // namespace tavik
