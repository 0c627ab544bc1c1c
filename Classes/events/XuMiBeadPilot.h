#pragma once

#include "engine/Layer.h"

namespace tavik {

// The last scene of the opening story: the bead is used, flies and opens into the town, and the guide explains it.
class CXuMiBeadPilot : public Layer {
public:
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
