#pragma once

#include <optional>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "widgets/Single.h"

namespace tavik {

// A small note that goes after a while, or with the first touch.
class CCTipsLayer : public Layer, public Single<CCTipsLayer> {
public:
    // Without a title it has the usual one; without a scene it lies on the running one.
    static CCTipsLayer* instance(std::string_view message, std::optional<std::string_view> title, Scene* scene,
                                 float seconds);

    bool init() override;
    void showMsgView(std::string_view message, std::string_view title, float seconds);
    bool ccTouchBegan(const Touch& touch) override;

private:
    void purge() { freeInstance(); }

    Ref<Label> m_title;
    Ref<Label> m_message;
};

}  // namespace tavik
