#pragma once

#include "core/Ui.h"

namespace tavik {

struct DIALOGCONFIG;
struct TALK;

/// A story conversation, line by line. Its end leads to a stage list, to the waiting fight or back to the town.
class CDialogue : public Layer {
public:
    /// The shown line's parts.
    static constexpr int kPortraitTag = 0;
    static constexpr int kBoxTag = 1;
    static constexpr int kTextTag = 2;
    static constexpr int kNamePlateTag = 4;

    static CDialogue* create() { return createNode<CDialogue>(); }

    void DilogueData(int dialogueId, int mapId, int extra);
    void ccTouchEnded(const Touch& /*touch*/) override { talkAlt(); }

private:
    bool isTutorial() const;
    void dilogueDataAlt(const TALK& line);
    Sprite* portraitOf(const TALK& line) const;
    void quaFrame(const TALK& line, Point portraitAt);
    void talkAlt();
    void finish();

    const DIALOGCONFIG* m_dialogue = nullptr;
    std::size_t m_line = 0;
    int m_dialogueId = 0;
    int m_mapId = 0;
};

}  // namespace tavik
