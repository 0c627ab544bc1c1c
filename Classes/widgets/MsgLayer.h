#pragma once

#include <optional>
#include <string_view>

#include "engine/Layer.h"
#include "widgets/Button.h"
#include "widgets/Single.h"

namespace tavik {

enum class BTNSEL_TYPE_TAG { Confirm, Cancel };
enum class CCMSG_TYPE_TAG { Confirm, ConfirmOrCancel };

class CCMsgLayerDelegate {
public:
    virtual ~CCMsgLayerDelegate() = default;
    virtual void MsgLayerDelegate(BTNSEL_TYPE_TAG /*button*/, int /*value*/) {}
};

// A text that is not given stays as the box has it.
struct MessageBoxOptions {
    std::optional<std::string_view> title{};
    std::optional<std::string_view> message{};
    CCMSG_TYPE_TAG type = CCMSG_TYPE_TAG::Confirm;
    // It closes the box without a word to the delegate.
    bool closeButton = false;
    // Handed back to the delegate.
    int value = -1;
    CCMsgLayerDelegate* delegate = nullptr;
    // For a new box; by default the running scene.
    Scene* scene = nullptr;
};

// The modal message box.
class CCMsgLayer : public Layer, public Single<CCMsgLayer> {
public:
    // Opens the box, or fills the open one anew.
    static CCMsgLayer* instance(const MessageBoxOptions& options);

    bool init() override;
    CCMsgLayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CCMsgLayerDelegate* delegate) { m_delegate = delegate; }
    void setBtnViewTpy(BTNSEL_TYPE_TAG which, std::string_view caption, ButtonState state);

private:
    void loadButtons(CCMSG_TYPE_TAG type, bool closeButton);
    void addAnswer(BTNSEL_TYPE_TAG answer, const ButtonLook& look, std::string_view captionKey, float x);

    Ref<Label> m_title;
    Ref<Label> m_message;
    CCMsgLayerDelegate* m_delegate = nullptr;
    int m_value = -1;
};

}  // namespace tavik
