#pragma once

#include <memory>

#include "data/DefierData.h"
#include "engine/Layer.h"

namespace tavik {

class CCButton;

// The arena's two award ladders. The one shown stays until the other's list has arrived with entries.
class CAwardList : public Layer {
public:
    // The tabs; in a ladder the box and claim buttons carry their entry's id.
    static constexpr int kWeeklyTabTag = 1;
    static constexpr int kDailyTabTag = 2;

    explicit CAwardList(std::shared_ptr<CDefierData> data) : m_data(std::move(data)) {}

    // Also asks for the weekly ladder.
    bool init() override;

private:
    enum class Ladder { Weekly, Daily };

    void _renewAwardButton(Ladder ladder);
    void _loadUiByType();
    void _loadWeekAwardUi(const WeeklyAwards& awards);
    void _loadEveryDayAwardUi();
    void addStrip(float width, std::function<void(Node*)> fill);

    std::shared_ptr<CDefierData> m_data;
    Ladder m_ladder = Ladder::Weekly;
    Ref<CCButton> m_weeklyTab;
    Ref<CCButton> m_dailyTab;
    Ref<Node> m_page;
};

}  // namespace tavik
