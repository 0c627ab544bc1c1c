#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Node.h"
#include "tables/AnimationTable.h"

namespace tavik {

// The container that steps through a scripted animation and holds its pictures. It leaves its parent at the end.
class AnimationScript : public Node {
public:
    // An effect can nest animations, and turns its particles with the flip.
    enum class Kind { Animation, Effect };

    // Adds a script to `owner` and shows its first frame. An unknown id has no frames, and so ends at once.
    static void play(Node& owner, Kind kind, int id, bool flip, std::function<void()> onEnd = {});

    AnimationScript(Kind kind, int id, bool flip, std::function<void()> onEnd);

private:
    void step();
    void show(const PICTUREATTRIBUTE& picture);
    void showSprite(const PICTUREATTRIBUTE& picture);
    void showParticles(const PICTUREATTRIBUTE& picture);
    void showNested(const PICTUREATTRIBUTE& picture);
    void add(Node* node, const PICTUREATTRIBUTE& picture, Point position, int degrees);

    Kind m_kind;
    bool m_flip;
    std::function<void()> m_onEnd;
    std::map<int, PLAYEREFFECT> m_frames;
    int m_step = 0;
    // By the frame at whose start they go.
    std::map<int, std::vector<Ref<Node>>> m_toClear;
};

}  // namespace tavik
