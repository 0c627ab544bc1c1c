#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

/// The comic that a new player sees before choosing a role: five panels, each after a page of text.
class CCartoon : public Layer {
public:
    static CCartoon* create() { return createNode<CCartoon>(); }

    CCartoon();

    bool init() override;

private:
    void baseUi();
    void createTextBox();
    void setLinePos();
    void textFadeOut();

    void playCartoon();
    /// Shows the current step's picture, moves it, and goes on to what follows.
    void playPanel(Point position, float scale, const Action& moves);
    void cartoonOne();
    void cartoonTwo();
    void cartoonThree();
    void cartoonFour();
    void cartoonTwoChangPoint();
    void cartoonFive();

    static void replaceSelectRole() { skipCartoon(); }
    static void skipCartoon();

    Ref<Node> m_topLine;
    Ref<Node> m_bottomLine;
    Ref<Label> m_text;
    Ref<Node> m_picture;
    int m_step = 1;  ///< the number of the current page of text, and of the panel after it
};

}  // namespace tavik
