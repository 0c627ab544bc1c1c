/*
 * Makes numbers that pop up and remove themselves, and a critical-hit node that sets such a number
 * on a picture. A number must be placed before it is run, because its motion is worked out from
 * its position.
 */
#include "battle/FlapLable.h"

#include "engine/Sprite.h"

namespace tavik {

BitmapLabel* CFlapLable::Create(std::string_view text, std::string_view fontFile, Colour colour) {
    BitmapLabel* number = bitmapLabel(text, fontFile);
    if (number) {
        number->setColour(colour);
    }
    return number;
}

void CFlapLable::run(Node* number, float wait, float yOffset) {
    if (!number) {
        return;
    }
    const Point rest = number->getPosition() + Point{0, 50 + yOffset};
    // Nearly zero scale keeps the number out of sight during the wait.
    number->setScale(0.001f);
    // Three sequences run side by side. From y = 200 without offset, the number starts at 130,
    // rises to 250, rests 0.5 s and leaves towards 430 while fading.
    number->run(sequence(delay(wait), placeAt(rest - Point{0, 120}), moveTo(0.2f, rest), delay(0.5f),
                         moveTo(0.2f, rest + Point{0, 180})));
    number->run(sequence(delay(wait), scaleTo(0.2f, 2), scaleTo(0.1f, 1)));
    number->run(sequence(delay(wait + 0.7f), fadeOut(0.2f), callWithNode(OnPlayEnd)));
}

void CFlapLable::OnPlayEnd(Node* number) {
    number->removeFromParent();
}

CFlapLableCrit* CFlapLableCrit::Create(std::string_view picture, std::string_view text, std::string_view fontFile,
                                       Colour colour) {
    enum Tag { kPictureTag = 100, kNumberTag };
    auto* crit = make<CFlapLableCrit>();
    crit->m_picture = place(crit, sprite(picture), {}, {.z = 0, .tag = kPictureTag});
    crit->m_number = place(crit->m_picture, CFlapLable::Create(text, fontFile, colour),
                           sizeOf(crit->m_picture).centre(), {.z = 1, .tag = kNumberTag});
    // A node missing either part is never handed out, so setOpacity() can use both unchecked.
    return crit->m_picture && crit->m_number ? crit : nullptr;
}

void CFlapLableCrit::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    m_picture->setOpacity(opacity);
    m_number->setOpacity(opacity);
}

}  // namespace tavik
