#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace tavik {

class CListView;
struct PITDATA;

// The mine's five pits. It counts their times down, and collects one that is ready.
class CPitUI : public Layer {
public:
    bool init() override;
    void reload();

private:
    void _createCell(Node* cell, int number);
    void addOre(Node* cell, const PITDATA& pit);
    void pitTimer();
    static void _callbackPitBtn(int number);

    Ref<CListView> m_table;
};

// How a pit shows its ore, whether it was started on this screen or before. The first two may be null.
Sprite* orePicture(std::string_view path);
Progress* miningSweep(float percent, std::uint32_t secondsLeft);
std::string miningTimeText(std::uint32_t seconds);
Label* miningTimeLabel(std::uint32_t seconds);

}  // namespace tavik
