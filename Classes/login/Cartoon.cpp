/*
 * Plays the comic as a chain in which the end of one action sequence starts the next step.
 * createTextBox fades a page in, textFadeOut hides it, playCartoon picks the panel for m_step, and
 * playPanel's sequence ends by opening the next page or leaving for the role selection. m_step
 * ties these together: it selects the text, the line positions, the picture and the ending. The
 * skip button uses the same exit as the last panel.
 */
#include "login/Cartoon.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"

namespace tavik {
namespace {

constexpr int kPanels = 5;
constexpr int kMusic = 1;
constexpr int kPriority = 1;
constexpr int kSkipPriority = -128;
constexpr auto kLine = "cartoon/backline1.png";
constexpr auto kSkipButton = "ui/pass.png";

// Steps count from 1, while the tables are indexed from 0. After the last panel m_step is 6, which
// this refuses.
bool isPanel(int step) {
    return step >= 1 && step <= kPanels;
}

std::string panelPicture(int number) {
    return strFormat("cartoon/cartoon%d.jpg", number);
}

// The scaling is relative, so the picture returns to whatever scale it had. The whole takes twice
// the argument: bump(0.1f) lasts 0.2 seconds.
Action bump(float secondsEachWay) {
    const Action swell = scaleBy(secondsEachWay, 1.05f);
    return sequence(swell, swell.reverse());
}

Action sway(float seconds, float scale, float degrees) {
    return spawn(scaleTo(seconds, scale), rotateTo(seconds, degrees));
}

Action zoom(float seconds, float scale, Point position) {
    return spawn(scaleTo(seconds, scale), moveTo(seconds, position));
}

}  // namespace

CCartoon::CCartoon() {
    // All the panels are loaded up front, so none has to be loaded in the middle of the story;
    // skipCartoon drops them again.
    for (int number = 1; number <= kPanels; ++number) {
        textures::load(panelPicture(number));
    }
}

bool CCartoon::init() {
    Layer::init();
    CFileManager::instance()->writeSysCfg(1, 1);
    sound().playBgMscByTag(kMusic);
    claimTouches(kPriority);
    // This has to precede createTextBox, which uses the label and the lines made here.
    baseUi();
    createTextBox();
    return true;
}

void CCartoon::baseUi() {
    // The bars span y 0 to 60 and 580 to 640. Their z of 1 puts them over the panels, which are
    // placed without one, and the skip button's 2 keeps it visible on the lower bar.
    constexpr Size kBar{960, 60};
    place(this, colourLayer(kBlack, 255, kBar), {0, 580}, {.z = 1});
    place(this, colourLayer(kBlack, 255, kBar), {0, 0}, {.z = 1});
    place(this, getButton({kSkipButton}, skipCartoon, {.priority = kSkipPriority}), {480, 30}, {.z = 2});
    m_topLine = place(this, sprite(kLine), kWindowCentre, {.z = 1});
    m_bottomLine = place(this, sprite(kLine), kWindowCentre, {.z = 1});
    m_text = place(this, getLabel("", 22, kCream, {420, 120}), kWindowCentre);
}

void CCartoon::createTextBox() {
    // Takes away the previous panel, which has already faded out by the end of its own moves.
    removeNode(m_picture);
    m_picture = nullptr;
    setLinePos();
    animate(m_topLine, fadeIn(1.3f));
    animate(m_bottomLine, fadeIn(1.3f));
    m_text->setOpacity(0);
    // A page stays for 1.3 + 1.7 = 3 seconds before it fades. With the 0.6 seconds of textFadeOut,
    // the panel starts 3.6 seconds after its page.
    m_text->run(sequence(fadeIn(1.3f), delay(1.7f), call([this] { textFadeOut(); })));
    constexpr std::string_view kBreak = "\n";  // a page's text is a format with four of them
    m_text->setString(strFormat(text(strFormat("CARTOON%d", m_step)), kBreak, kBreak, kBreak, kBreak));
}

void CCartoon::setLinePos() {
    // One entry per page, since the gap between the lines differs: 401 - 331 = 70 on page 1, but
    // 401 - 278 = 123 on page 4.
    constexpr std::array<float, kPanels> kTop{401, 400, 400, 401, 401};
    constexpr std::array<float, kPanels> kBottom{331, 306, 306, 278, 331};
    // Either line may be null when its picture is missing.
    if (m_topLine && m_bottomLine && isPanel(m_step)) {
        m_topLine->setPositionY(kTop[static_cast<std::size_t>(m_step - 1)]);
        m_bottomLine->setPositionY(kBottom[static_cast<std::size_t>(m_step - 1)]);
    }
}

void CCartoon::textFadeOut() {
    animate(m_topLine, fadeOut(0.5f));
    animate(m_bottomLine, fadeOut(0.5f));
    m_text->run(sequence(fadeOut(0.5f), delay(0.1f), call([this] { playCartoon(); })));
}

void CCartoon::playCartoon() {
    // The order is that of the panels: step 1 takes entry 0.
    constexpr std::array kPlayers{&CCartoon::cartoonOne, &CCartoon::cartoonTwo, &CCartoon::cartoonThree,
                                  &CCartoon::cartoonFour, &CCartoon::cartoonFive};
    if (isPanel(m_step)) {
        (this->*kPlayers[static_cast<std::size_t>(m_step - 1)])();
    }
    // Raised only after the player has run, because playPanel still reads the current number for
    // the picture and for the ending.
    ++m_step;
}

void CCartoon::playPanel(Point position, float scale, const Action& moves) {
    // The story goes on without a picture that is missing.
    Sprite* picture = sprite(panelPicture(m_step));
    m_picture = place(this, picture ? picture : emptySprite(), position, {.scale = scale});
    // The ending is chosen now, while the sequence is built, not when it finishes: panels 1 to 4
    // lead to the next page, panel 5 to the role selection.
    m_picture->run(sequence(moves, m_step < kPanels ? call([this] { createTextBox(); }) : call(replaceSelectRole)));
}

void CCartoon::cartoonOne() {
    playPanel({568, 320}, 1,
              sequence(sway(0.3f, 1.1f, 3), sway(0.3f, 1.05f, 3), sway(0.3f, 1.03f, -5), sway(0.7f, 1.05f, 2),
                       sway(0.7f, 1, -3), sway(1, 1, 0), fadeOut(0.3f)));
}

void CCartoon::cartoonTwo() {
    const Action firstGlimpse =
        sequence(spawn(fadeIn(0.4f), moveTo(0.15f, {380, 0})), spawn(fadeOut(0.3f), moveTo(0.3f, {350, 0})));
    // The jump to the new place happens while the picture is faded out, so it is not seen.
    const Action secondGlimpse =
        sequence(placeAt({1133, 440}), delay(0.3f), spawn(fadeIn(0.4f), moveTo(0.4f, {880, 440})));
    playPanel({775, 0}, 2,
              sequence(firstGlimpse, secondGlimpse, zoom(0.6f, 1, {568, 320}), bump(0.1f), moveTo(1.4f, {390, 320}),
                       fadeOut(0.3f)));
}

void CCartoon::cartoonThree() {
    constexpr Point kJolts[] = {{574, 327}, {572, 310}, {568, 320}, {560, 315}, {560, 320}, {574, 324},
                                {558, 327}, {572, 322}, {562, 320}, {559, 316}, {568, 320}};
    std::vector<Action> shake;
    // Eleven jolts of 0.15 seconds make 1.65 seconds of shaking, and the last one ends at the
    // centre of the window's height, {568, 320}.
    for (const Point jolt : kJolts) {
        shake.push_back(moveTo(0.15f, jolt));
    }
    playPanel({570, 320}, 1,
              sequence(sequence(shake), zoom(0.8f, 3, {488, 530}), spawn(zoom(0.3f, 4.2f, {500, 560}), fadeOut(0.3f))));
}

void CCartoon::cartoonFour() {
    const Action pan = sequence(moveTo(0.4f, {1135, -59}), delay(1.2f), fadeOut(0.3f));
    // The picture is rearranged while it is invisible and then shown almost at once, which looks
    // like a cut to another shot.
    const Action cut = sequence(call([this] { cartoonTwoChangPoint(); }), delay(0.005f), fadeIn(0.001f));
    const Action swing = sequence(spawn(rotateTo(0.6f, 0), moveTo(0.6f, {116, -100})), delay(0.3f));
    playPanel({615, -59}, 2,
              sequence(pan, cut, swing, zoom(0.5f, 1, {396, 320}), bump(0.1f), moveTo(1.4f, {570, 320}), delay(1),
                       fadeOut(0.3f)));
}

// Used by the fourth panel: it sets the tilt of 15 degrees that the swing turns back to 0, and the
// scale of 2.5 that the zoom after it brings down to 1.
void CCartoon::cartoonTwoChangPoint() {
    m_picture->setRotation(15);
    m_picture->setPosition({375, 9});
    m_picture->setScale(2.5f);
}

void CCartoon::cartoonFive() {
    playPanel({480, 320}, 2.2f,
              sequence(delay(0.2f), zoom(0.4f, 1, {565, 320}), bump(0.05f), moveTo(2.5f, {389, 320}), delay(1),
                       fadeOut(0.3f)));
}

// Also the regular end of the story, through replaceSelectRole. It is static and uses no member,
// and it undoes the loading done by the constructor before the scene changes.
void CCartoon::skipCartoon() {
    sound().releaseBGMSound();
    for (int number = 1; number <= kPanels; ++number) {
        textures::drop(panelPicture(number));
    }
    textures::drop(kLine);
    textures::drop(kSkipButton);
    scene().replaceSelectRole();
}

}  // namespace tavik
