#pragma once

#include <string_view>

#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace tavik {

// The game's list: a table view whose dragging, or whose every touch, can be switched off. A hidden panel band lies
// behind its cells; once shown and placed, it opens a gap between the rows.
class CTollgateTavleView : public TableView {
public:
    using TableView::TableView;

    // An empty picture name gives no band.
    static CTollgateTavleView* create(TableDataSource* source, Size viewSize, std::string_view panelPicture,
                                      TableOptions options = {});

    bool init() override;

    // True: a drag does not scroll, and so counts as a tap.
    bool getFlagTouchMove() const { return m_ignoresDrags; }
    void setFlagTouchMove(bool ignoresDrags) { m_ignoresDrags = ignoresDrags; }
    // True: the list takes no touch, and only the program scrolls it.
    bool getFlagMoveTo() const { return m_ignoresTouches; }
    void setFlagMoveTo(bool ignoresTouches) { m_ignoresTouches = ignoresTouches; }
    NineSlice* getSprite9() const { return m_band; }
    void setSprite9(NineSlice* band) { m_band = band; }
    Point getInitConOff() const { return m_initialOffset; }
    void setInitConOff(Point offset) { m_initialOffset = offset; }

    // The index less the whole rows scrolled since the list was made.
    int GetOffsetIdx(int index);
    // Moves the rows from that index on three rows down, or back up.
    void SetVisiblePanel(int index, bool show);

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

protected:
    void tapAt(Point inContainer) override;

private:
    float rowHeight();
    bool isBandShown() const { return m_band && m_band->isVisible(); }

    Ref<NineSlice> m_band;
    Point m_initialOffset;
    bool m_ignoresDrags = false;
    bool m_ignoresTouches = false;
};

}  // namespace tavik
