/*
 * Builds animations from nested elements as the parser reports them: an animation, its frames,
 * their pictures, and one element for each picture property. m_frame and m_picture remember where
 * the next element belongs and point into the maps of the current animation. Map nodes keep their
 * address as others are added, so the pointers hold until their animation is replaced. A null
 * pointer means that the elements below that level are skipped.
 */
#include <optional>

#include <cstdint>

#include "tables/AnimationTable.h"

#include "tables/XmlRow.h"

namespace tavik {

namespace {

// Sets the one field that the element's name selects. An unknown name changes nothing, and fields
// without an element keep their defaults.
void setProperty(PICTUREATTRIBUTE& picture, std::string_view property, XmlValue value) {
    if (property == "posx") {
        picture.pos.x = value.wholeAsReal();
    } else if (property == "posy") {
        picture.pos.y = value.wholeAsReal();
    } else if (property == "file") {
        picture.file = value.text();
    } else if (property == "scalex") {
        picture.scalex = value.real();
    } else if (property == "scaley") {
        picture.scaley = value.real();
    } else if (property == "rotate") {
        picture.rotate = value.whole();
    } else if (property == "clearFrame") {
        picture.clearFrame = value.whole();
    } else if (property == "order") {
        picture.order = value.whole();
    } else if (property == "type") {
        picture.type = PictureType{value.whole()};
    } else if (property == "opacity") {
        // For example, 300 becomes 44 and 256 becomes 0.
        picture.opacity = static_cast<std::uint8_t>(value.whole());  // a whole number, of which the low 8 bits count
    }
}

}  // namespace

void AnimationTable::startElement(const XmlRow& row) {
    if (row.size() == 0) {
        return;
    }
    if (row.firstAttributeIs("name")) {
        // Both pointers lead into the previous animation, so they are cleared before a refused id
        // returns or a new animation is stored.
        m_frame = nullptr;
        m_picture = nullptr;
        const std::optional<int> id = row.at(1).key<int>();
        if (!id) {
            return forget();
        }
        store(*id, {.id = *id, .frames = {}});
    } else if (row.firstAttributeIs("id")) {
        startFrame(row);
    } else if (row.name() == "pic" && m_frame) {
        // A refused picture id is no picture 0: its values go nowhere.
        const std::optional<int> id = row.at(1).key<int>();
        m_picture = id ? &m_frame->pictures[*id] : nullptr;
        if (m_picture) {
            *m_picture = {};
            // Unless a clearFrame element says otherwise, a picture lasts for one frame: one that
            // starts in frame 3 is removed when frame 4 starts.
            m_picture->clearFrame = m_frame->id + 1;
        }
    } else if (m_picture) {
        setProperty(*m_picture, row.name(), row.last());
    }
}

void AnimationTable::endFile() {
    KeyedTable::endFile();
    m_frame = nullptr;
    m_picture = nullptr;
}

void AnimationTable::startFrame(const XmlRow& row) {
    if (!current()) {
        return;
    }
    m_picture = nullptr;
    m_frame = nullptr;
    // A refused frame id is no frame 0: its time and pictures go nowhere.
    const std::optional<int> id = row.at(1).key<int>();
    if (!id) {
        return;
    }
    // A repeated id finds the old frame, which the next line empties, so pictures of the two do
    // not mix.
    m_frame = &current()->frames[*id];
    *m_frame = {};
    m_frame->id = row.at(1).u16();
    // The time counts only as the second attribute; without it the frame keeps its 0.1.
    if (row.size() > 1 && row.attributes()[1].name == "time") {
        m_frame->time = row.at(2).real();
    }
}

}  // namespace tavik
