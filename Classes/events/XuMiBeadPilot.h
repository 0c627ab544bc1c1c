#pragma once

#include "engine/Layer.h"

namespace tavik {

// The last scene of the opening story: the bead is used, flies and opens into the town, and the guide explains it.
class CXuMiBeadPilot : public Layer {
public:
    /// What the closing talk's parts are looked up by: the role's talk is a layer of its own, the guide's answers
    /// stand on the scene.
    enum Tag {
        kRoleTag = 1,
        kRoleBoxTag = 2,
        kRoleTextTag = 3,
        kGuideTag = 777,
        kGuideBoxTag = 778,
        kGuideTextTag = 779,
        kRoleTalkTag = 2006,
        kBeadPopupTag = 2007
    };

    CXuMiBeadPilot();

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;

    // Starts the closing talk, where a player who has already used the bead resumes.
    void end();

private:
    enum class Talk { NotYet, Role, FirstAnswer, SecondAnswer };

    void loadCintamani();
    void openCintamani();
    void loadStaticUI();
    void mapPlayer();
    void after4s();
    void dragonTalk(std::string_view textKey);
    void enterTown();

    Ref<Node> m_speech;
    Talk m_talk = Talk::NotYet;
};

}  // namespace tavik
