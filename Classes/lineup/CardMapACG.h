#pragma once

#include "engine/Layer.h"

namespace tavik {

/// Presents a card that has just been combined, over the handbook's popup.
class CCardMapACG : public Layer {
public:
    explicit CCardMapACG(int cardId) : m_cardId(cardId) {}

    bool init() override;
    void onExit() override;

private:
    void showCard(Node* aura);
    void outBtn();
    void exitthis();

    int m_cardId;
};

}  // namespace tavik
