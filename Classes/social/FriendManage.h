#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "widgets/Button.h"

namespace tavik {

/// The friends screen: its tabs, and the strip of figures. Each tab's list is a layer of its own above it.
class CFriendManage : public Layer {
public:
    static constexpr int kPriority = 99;
    // The tabs carry their index; the strip's three figures too, on the strip.
    static constexpr int kStripTag = 1;
    static constexpr int kBadgeTag = 1;  // on the requests tab

    /// The steps of the friends tutorial; the town shows the first.
    enum class GuideStep { OpenRequests = 1, Agree, OpenFriends, GiveEnergy };
    static void showGuideStep(GuideStep step, CCButton* button);

    bool init() override;

    /// Shows the current tab's list, built anew.
    void loadLsitUi();
    /// Takes the lists off and has the scene forget this screen, which is about to be replaced.
    void removeThisUi();
    void renewInfoModule(int entries, int page, int pages);
    void renewFriendship();
    void constraintGuidance();

private:
    enum class Tab { Friends, Recommended, Requests };

    void loadBaseUi();
    void addTab(Tab tab, std::string_view captionKey);
    void infoModule();
    void renewButton();
    void changeList(Tab tab);
    void exit();
    static void removeAllListUi();
    CCButton* buttonOf(Tab tab) const { return m_tabs.at(static_cast<std::size_t>(tab)); }

    Tab m_tab = Tab::Friends;
    std::array<Ref<CCButton>, 3> m_tabs;
    Ref<Node> m_badge;
    Ref<Node> m_strip;
    Ref<Label> m_entries;
    Ref<Label> m_page;
    Ref<Label> m_points;
};

}  // namespace tavik
