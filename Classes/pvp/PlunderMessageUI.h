#pragma once

#include <array>
#include <memory>

#include "widgets/Modal.h"

namespace tavik {

class CCButton;
class CMessageData;

// A window over the town with two tabs: what other players did to this one, and the mail.
class CPlunderMessageUI : public CModalLayer {
public:
    bool init() override;
    void clearLayer() override { delThis(); }

    void renewTable();

private:
    enum Tab { kMessages, kMail };

    void addTab(Tab tab, std::string_view captionKey);
    void renewTitleButton();
    void change(Tab tab);
    void fillRow(Node* cell, std::size_t index);
    void addMailRow(Node* cell, std::size_t index);
    void getMail(CCButton* button, std::size_t index);
    void delThis();

    std::shared_ptr<CMessageData> m_data;
    std::array<Ref<CCButton>, 2> m_tabs;
    Ref<Node> m_mailBadge;
    Ref<Node> m_list;
    Tab m_tab = kMessages;
};

}  // namespace tavik
