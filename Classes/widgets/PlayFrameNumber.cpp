/*
 * Looks an effect up in the table, puts a blank sprite at its offset and runs the effect's frames
 * on it.
 */
#include "widgets/PlayFrameNumber.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "tables/FrameNumberData.h"

namespace tavik {

void CPlayFrameNumber::playEffect(std::string_view name, unsigned loops, bool forever) {
    const FRAMENUMBERCELL* effect = CFrameNumberData::Get()->findEffect(name);
    if (!effect) {
        return logLine("序列帧创建不成功!");
    }
    Sprite* picture = place(this, sprite("effect/blank.png"), effect->offset);
    if (!picture) {
        return;
    }
    picture->setScaleX(effect->scaleX);
    picture->setScaleY(effect->scaleY);

    std::vector<FramePtr> frames;
    for (const std::string& suffix : effect->frames) {
        // With the name "fire" and the suffix "_1" the frame is "fire_1.png".
        frames.push_back(atlases::findFrame(std::string(name) + suffix + ".png"));
    }
    const Action animation = playFrames(std::move(frames), 0.1f, loops);
    picture->run(forever ? repeatForever(animation) : sequence(animation, call([this] { playEndRemove(); })));
}

void CPlayFrameNumber::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    // The frames are drawn by the child picture, so it has to be given the opacity as well.
    for (Node* picture : getChildren()) {
        picture->setOpacity(opacity);
    }
}

}  // namespace tavik
