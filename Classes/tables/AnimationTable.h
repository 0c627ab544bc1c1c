#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Geometry.h"
#include "tables/XmlTable.h"

namespace tavik {

// Any other value shows nothing.
enum class PictureType { SpriteFrame = 1, Particles = 2, Animation = 3, Sound = 4 };

// One thing that a frame shows or plays.
struct PICTUREATTRIBUTE {
    int clearFrame = 0;  // removed when this frame starts
    PictureType type = PictureType::SpriteFrame;
    Point pos;
    std::string file;  // by type: frame name, particle file, animation id or sound name
    float scalex = 2;
    float scaley = 2;
    int rotate = 0;
    int order = 0;
    std::uint8_t opacity = 255;
};

// One frame.
struct PLAYEREFFECT {
    std::uint16_t id = 0;
    float time = 0.1f;
    std::map<int, PICTUREATTRIBUTE> pictures;
};

// One animation; its frame ids run from 0 without gaps.
struct PLAYEREFFECTLIST {
    int id = 0;
    std::map<int, PLAYEREFFECT> frames;
};

// Animations scripted frame by frame.
class AnimationTable : public KeyedTable<int, PLAYEREFFECTLIST> {
public:
    AnimationTable() : KeyedTable(Root::Skip) {}

private:
    void startElement(const XmlRow& row) override;
    void endFile() override;
    void startFrame(const XmlRow& row);

    PLAYEREFFECT* m_frame = nullptr;
    PICTUREATTRIBUTE* m_picture = nullptr;
};

// What CPlayAnimation plays.
class CPicAnimation : public AnimationTable, public SharedTable<CPicAnimation> {};

// What CPlayerEffect plays.
class CPlayerEffectXML : public AnimationTable, public SharedTable<CPlayerEffectXML> {
public:
    // Effects are kept for good.
    void freePackage() {}
};

}  // namespace tavik
