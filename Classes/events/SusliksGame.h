#pragma once

#include <array>
#include <cstdint>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace tavik {

// One hole of the whack-a-mole game.
class CSusliks {
public:
    bool isShown() const { return m_shown; }
    void setShow(bool shown);
    // One tick: a mole goes down on the third that finds it up.
    void updateTime();

    Point position;
    Ref<Sprite> mole;

private:
    bool m_shown = false;
    int m_timeLeft = -1;
};

// Whack-a-mole, one outcome of a treasure box. It only counts the hits; the server judges them.
class CSusliksGame : public Layer {
public:
    CSusliksGame(int seconds, int hitsNeeded);
    ~CSusliksGame() override;

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    void addHoles();
    void addLabels();
    void _updateCutDownTime();
    void _callbackCutDown();
    bool isPlaying() const { return m_countdown <= 1 && m_secondsLeft != 0; }
    void _showRandomSusliks();
    void _updateSusliks();
    void _updateTimer();
    void hit(CSusliks& hole);

    std::array<CSusliks, 9> m_holes;
    Ref<Label> m_hitsLabel;
    Ref<Label> m_secondsLabel;
    Ref<BitmapLabel> m_countdownLabel;
    Random m_random{randomSeed()};
    int m_secondsLeft;
    int m_hitsNeeded;
    int m_hits = 0;
    int m_countdown = 3;
};

}  // namespace tavik
