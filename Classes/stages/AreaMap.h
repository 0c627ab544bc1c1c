#pragma once

#include <vector>

#include "core/Ui.h"

namespace tavik {

class CListView;
struct ECTYPEENTRYCELL;
struct WORDMAPSECTION;
struct WORLDCONFIG;

/// One section of the world, which scrolls sideways: its areas, paths, doors, dungeons and clouds.
class CAreaMap : public Layer {
public:
    static constexpr int kButtonPriority = 1;
    // The table on the map, and the section picture in its cell, which holds the area buttons by area id.
    static constexpr int kTableTag = 0;
    static constexpr int kPictureTag = 0;

    bool init() override;

    /// The next map opens scrolled as this one is.
    void rememberOffset() const;
    /// Null when the area lies in another section.
    CCButton* areaButton(int areaId) const;

private:
    void _createCell(Node* cell);
    void _addArea(const WORDMAPSECTION& section);
    void addAreaButton(const WORLDCONFIG& area);
    void addDoor(int doorId);
    void _addPath(SpriteBatch* layer, int areaId);
    void addClouds();
    void _addCloud(SpriteBatch* layer, int number);
    void _updateCloud();
    void _disposeData(Node* cell);
    void _createEctypeEntry(Node* cell, const ECTYPEENTRYCELL& entry);

    void _areaBtnClick(CCButton* button, const WORLDCONFIG& area);
    void _newAreaDialog();
    void _doorBtnClick(int section);
    void _ectypeBtnClick(const ECTYPEENTRYCELL& entry);

    Ref<CListView> m_table;
    Ref<Sprite> m_picture;
    std::vector<Ref<Sprite>> m_clouds;
    std::size_t m_section = 0;
    std::uint32_t m_openedArea = 0;
    std::uint32_t m_nextArea = 0;
};

}  // namespace tavik
