/*
 * Plays scripted animations frame by frame. Each step first removes the pictures due to go at the
 * current frame, then shows that frame's own pictures and sets a timer for the next step. The
 * first frame number that the script lacks ends it: the node leaves its parent and the end
 * function is called. Pictures are children of this node, so those still up leave the screen with
 * it.
 */
#include "widgets/AnimationScript.h"

#include <optional>
#include <utility>

#include "core/SoundController.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "tables/XmlRow.h"
#include "widgets/PlayAnimation.h"

namespace tavik {
namespace {

Point mirrored(Point position) {
    // In a window 960 wide, x 100 would become 860.
    return {kWindowSize.width - position.x, position.y};
}

Sprite* holderOf(Node* content) {
    Sprite* holder = emptySprite();
    holder->addChild(content);
    return holder;
}

}  // namespace

void AnimationScript::play(Node& owner, Kind kind, int id, bool flip, std::function<void()> onEnd) {
    // The node is placed before the first step, which may already take it off again. With no
    // frames, the end function runs before play returns.
    place(&owner, make<AnimationScript>(kind, id, flip, std::move(onEnd)))->step();
}

AnimationScript::AnimationScript(Kind kind, int id, bool flip, std::function<void()> onEnd)
    : m_kind(kind), m_flip(flip), m_onEnd(std::move(onEnd)) {
    if (const auto* animation =
            kind == Kind::Effect ? CPlayerEffectXML::Get()->Find(id) : CPicAnimation::Get()->Find(id)) {
        m_frames = animation->frames;
    }
}

void AnimationScript::step() {
    // The exchange empties this frame's list while the loop works on what it held. Where nothing
    // is due, the lookup makes an empty list.
    for (Node* node : std::exchange(m_toClear[m_step], {})) {
        removeNode(node);
    }
    const auto frame = m_frames.find(m_step);
    // Frames must count up from 0 without a gap: a script with frames 0, 1 and 3 ends at 2.
    if (frame == m_frames.end()) {
        removeFromParent();
        if (m_onEnd) {
            m_onEnd();
        }
        return;
    }
    for (const auto& [id, picture] : frame->second.pictures) {
        show(picture);
    }
    // Raised only after the pictures are shown and before the wait, so the timer's step finds the
    // next frame.
    ++m_step;
    after(frame->second.time, [this] { step(); });
}

void AnimationScript::show(const PICTUREATTRIBUTE& picture) {
    switch (picture.type) {
        case PictureType::SpriteFrame: showSprite(picture); break;
        case PictureType::Particles: showParticles(picture); break;
        case PictureType::Animation: showNested(picture); break;
        case PictureType::Sound: sound().playEffct(picture.file); break;
    }
}

void AnimationScript::showSprite(const PICTUREATTRIBUTE& picture) {
    Sprite* shown = frameSprite(picture.file);
    if (!shown) {
        return;
    }
    const int degrees = picture.rotate % 360;
    shown->setFlipX(m_flip);
    // A mirrored picture turns the other way: 30 degrees become 330, while 0 stays 0 and does not
    // become 360.
    add(shown, picture, m_flip ? mirrored(picture.pos) : picture.pos, m_flip && degrees != 0 ? 360 - degrees : degrees);
    // Removals run at the start of a step, so a clear frame no later than the current one has had
    // its turn, and the picture then stays until the script ends.
    m_toClear[picture.clearFrame].emplace_back(shown);
}

// Particles stay until the animation ends.
void AnimationScript::showParticles(const PICTUREATTRIBUTE& picture) {
    // A plain animation turns its particles whatever the flip, an effect only without it. Turning
    // mirrors the position and adds half a circle, so 30 degrees become 210.
    const bool turned = m_kind == Kind::Animation || !m_flip;
    Sprite* holder = holderOf(particles(picture.file));
    holder->setFlipX(turned);
    add(holder, picture, turned ? mirrored(picture.pos) : picture.pos, picture.rotate % 360 + (turned ? 180 : 0));
}

void AnimationScript::showNested(const PICTUREATTRIBUTE& picture) {
    if (m_kind != Kind::Effect) {
        return;
    }
    // An id that fits no whole number is refused, and no animation 0 is nested in its place.
    const std::optional<int> id = XmlValue(picture.file, "file").key<int>();
    if (!id) {
        return;
    }
    Sprite* holder = holderOf(CPlayAnimation::createAnimation(*id, m_flip));
    // The x is negated here, not mirrored across the window as for sprites: 50 becomes -50. The
    // flip itself is passed on to the nested animation.
    add(holder, picture, {m_flip ? -picture.pos.x : picture.pos.x, picture.pos.y}, 0);
    m_toClear[picture.clearFrame].emplace_back(holder);
}

void AnimationScript::add(Node* node, const PICTUREATTRIBUTE& picture, Point position, int degrees) {
    place(this, node, position,
          {.z = picture.order, .rotation = static_cast<float>(degrees), .opacity = picture.opacity});
    node->setScaleX(picture.scalex);
    node->setScaleY(picture.scaley);
}

}  // namespace tavik
