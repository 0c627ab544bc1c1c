#pragma once

#include <vector>

#include "engine/Layer.h"

namespace tavik {

class CCScrollLayer;

enum class CCScrollLayerType { Vertical, Horizontal };

class CCScrollLayerDelegate {
public:
    virtual ~CCScrollLayerDelegate() = default;
    virtual void onScrollStarted(CCScrollLayer& /*sender*/) {}
    virtual void onPageChanged(CCScrollLayer& /*sender*/, int /*page*/) {}
    virtual void onEdgeOvershoot(CCScrollLayer& /*sender*/, int /*page*/, int /*pixels*/) {}
    virtual bool shouldTakeTouch(const Touch& /*touch*/) { return true; }
};

// A row or column of equal pages, shown one at a time and turned by dragging. Give it the size of a page.
// Pages count from 0; a page that does not exist is ignored.
class CCScrollLayer : public Layer {
public:
    struct Settings {
        float minimumTouchLengthToSlide = 24;
        float minimumTouchLengthToChangePage = 48;
        // Once the pages slide, the touch is cancelled for everyone else.
        bool stealTouches = true;
        float pagesOffset = 0;  // the gap between pages
        // Past the first or last page, the share marginOffset / layerItemWidth of a drag is followed.
        float marginOffset = 0;
        float layerItemWidth = 0;
        CCScrollLayerType scrollType = CCScrollLayerType::Horizontal;
        Point originalPosition;  // of the layer, showing page 0
    };

    // Null, or false, without a page.
    static CCScrollLayer* nodeWithLayers(const std::vector<Node*>& pages, float gap, Point position,
                                         CCScrollLayerType type);
    bool initWithLayers(const std::vector<Node*>& pages, float gap, Point position, CCScrollLayerType type);

    Settings& settings() { return m_settings; }
    CCScrollLayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CCScrollLayerDelegate* delegate) { m_delegate = delegate; }

    const std::vector<Ref<Node>>& getPages() const { return m_pages; }
    int getTotalScreens() const { return static_cast<int>(m_pages.size()); }
    int getCurrentScreen() const { return m_current; }
    // Null once every page has been removed.
    Node* getCurrentLayer() const { return pageAt(m_current); }

    void updatePages();
    void addPage(Node* page) { addPage(page, getTotalScreens()); }
    void addPage(Node* page, int number);
    void removePage(Node* page);
    void removePageWithNumber(int number);
    void replacePage(Node* page, int number);

    Point positionForPageWithNumber(int number) const;
    // The page nearest to where the layer stands.
    int pageNumberForPosition() const;
    // A glide, and a jump.
    void moveToPage(int number);
    void selectPage(int number);

    Rect rect() const { return {-getContentSize().centre(), getContentSize()}; }
    bool containsTouchLocation(const Touch& touch) const;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void visit(Canvas& canvas) override;

private:
    Node* pageAt(int number) const;
    // The unit step from one page towards the next, and how far a vector goes that way.
    Point axis() const;
    float along(Point vector) const;
    float pitchOf(Size page) const;
    void follow(float distance);
    void moveToPageEnded(int target);

    Settings m_settings;
    std::vector<Ref<Node>> m_pages;
    CCScrollLayerDelegate* m_delegate = nullptr;
    Point m_slideStart;
    int m_current = 0;
    bool m_sliding = false;
};

}  // namespace tavik
