/*
 * Builds a modal panel with a title, three texts about one monster and two buttons that both close
 * it.
 */
#include "holy/GroundChip.h"

#include "core/Ui.h"

namespace tavik {
namespace {

constexpr int kPriority = -128;
constexpr Size kTextBox{400, 135};

}  // namespace

// receiveHolyId has to be called first, since the texts are looked up once, here, and a later id
// would not change them.
void CGroundChip::loadUi() {
    Node* panel = openModal(sprite("ui/tipsBg.png"),
                            {.priority = kPriority, .at = {480, 325}, .z = 2, .shadeZ = 1, .tagged = true});
    setTouchEnabled(false);  // only its buttons take touches
    addTitle(panel, text("P_PZ_HD"), {268, 410}, {268, 410}, {});
    const auto close = [this] { exit(); };
    place(panel, getButton(kGreenButton, close, {.caption = text("P_QUEDING"), .priority = kPriority}), {268, 65});
    place(panel, getButton(kCloseButton, close, {.priority = kPriority}), {480, 360});
    place(panel, nineSlice("ui/promptBoxBg1.png", {440, 130}), {268, 195});

    // Puts the id into the key, so for monster 7 the pattern SSHCGXN_%d looks up SSHCGXN_7.
    const auto words = [this](std::string_view keyPattern) { return text(strFormat(keyPattern, m_monsterId)); };
    place(panel, getLabel(words("SSHCGXN_%d"), 27, kCream, kTextBox), {268, 240});
    place(panel, getLabel(words("SSHCXG_%d"), 22, kWhite, kTextBox, Align::Left), {268, 170});
    place(panel, getLabel(words("SSHCJN_%d"), 22, kWhite, kTextBox, Align::Left), {268, 130});
}

}  // namespace tavik
