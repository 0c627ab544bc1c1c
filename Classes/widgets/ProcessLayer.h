#pragma once

#include "engine/Layer.h"

namespace tavik {

// The spinner that takes every touch while a reply is awaited. After 15 s it gives the connection up.
class CProcessLayer : public Layer {
public:
    static constexpr int kPriority = -132;

    // Shows the spinner. One that is shown already keeps its time-out.
    static CProcessLayer* instance();
    static void freeInstance();
    // Null when there is none.
    static CProcessLayer* current();

    bool init() override;
    void waitToDelByTime(float seconds);
    void stopAni();

private:
    static void purge();
    void playAni();

    Ref<Node> m_dragon;
};

}  // namespace tavik
