#pragma once

#include <list>
#include <string>

#include "engine/Layer.h"

namespace tavik {

struct CUTSCENE {
    std::string picture;
};

/// Three pictures, a second each, and then the guide's greeting. Nothing leads here.
class CCutScene : public Layer {
public:
    static CCutScene* create() { return createNode<CCutScene>(); }

    bool init() override;
    void onExit() override;

private:
    void Play();
    void showGuide();

    std::list<CUTSCENE> m_queue;
};

}  // namespace tavik
