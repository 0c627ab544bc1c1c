#pragma once

#include <functional>

#include "engine/Node.h"

namespace tavik {

// Where a slot of the dial lies; slots count from 1, clockwise from the top.
Point dialSlotPosition(int slot);
// The cursor's picture, standing on a slot.
Node* addDialMark(Node* parent, int slot);
void moveDialMark(Node* mark, int slot);

// The mark that runs round the dial, faster and then slower, and stops on the slot that the server chose.
class DialCursor : public Node {
public:
    bool init() override;

    void spin(int targetSlot, std::function<void()> landed);
    // Hides it on the first slot.
    void rewind();

private:
    void advance();
    void selectCurSor();
    void stopDialButton();
    void stopDial();

    Ref<Node> m_mark;
    std::function<void()> m_landed;
    float m_interval = 0.2f;
    int m_slot = 1;
    int m_target = 1;
    int m_stepsLeft = 0;
};

}  // namespace tavik
