#pragma once

#include "core/Ui.h"

namespace tavik {

class CAreaMap;

/// The world map's screen: the map itself, the way home and the music.
class CGameAreas : public Layer {
public:
    static CGameAreas* create() { return createNode<CGameAreas>(); }

    bool init() override;

private:
    void _closeBtnClick();
    void _playBGM();
    void _newGuid(int step);

    Ref<CAreaMap> m_map;
};

}  // namespace tavik
