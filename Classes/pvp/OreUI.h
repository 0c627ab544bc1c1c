#pragma once

#include <map>

#include "engine/Engine.h"

namespace tavik {

class CListView;
class CPitUI;
struct OREDATA;

// The mine: the pits, and under them the ores that can be started. A collect builds the whole screen again.
class COreUI : public Layer {
public:
    bool init() override;
    void update(float seconds) override;

    // For a pit that was started on this screen.
    bool hasSweepEnded(int pit) const;
    void setOreListLocked(bool locked);
    // Shows a pit that has been bought.
    void reload();
    // Announces the coins of a collect.
    void playAnimation();

private:
    // A pit that was started on this screen.
    struct Started {
        Ref<Node> picture;
        Ref<Progress> sweep;
        Ref<Label> time;
        std::uint32_t secondsLeft = 0;
    };

    void loadStaticUI();
    void addOreList();
    void showHints();
    void createCell(Node* cell, const OREDATA& ore);
    void _startMine(const OREDATA& ore);
    void _startMineEffect(int pit);
    void _startMineTime(int pit, const OREDATA& ore);
    void updateOre();
    void returnbasemenu();

    // Outlives the screen, so that the list stays where it was after a collect.
    static inline float m_fOffset = 0;

    Ref<CListView> m_ores;
    Ref<CPitUI> m_pits;
    std::map<int, Started> m_started;
    bool m_playedStartSound = false;
    bool m_playedCollectSound = false;
};

}  // namespace tavik
