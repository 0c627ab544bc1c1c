#pragma once

#include <string_view>

#include "widgets/FlipFrameBase.h"

namespace tavik {

// Tells what the draw of one row may yield and what it costs, and asks to confirm it.
class CShopCardHintFrame : public CFlipFrameBase {
public:
    explicit CShopCardHintFrame(int row) : m_row(row) {}

    bool init() override;
    void determine() override;
    void clearLayer() override;
    // Builds the lines again from the offer as it is now.
    void renewUi();

private:
    void loadBaseUi();
    void loadUiByEntrance();
    void setTitleByIdx();
    void breakGuide();

    void freeCopperType();
    void freeSilverType();
    void freeGoldType();
    void expenditureCopperType();
    void expenditureSilverType();
    void expenditureGoldType();
    void tenCard();
    void friendshipType();

    void commonHintFont(bool silver);
    void goldHint();
    void greenLine(std::string_view line, float y);
    void expendResource(std::string_view icon);
    void timing();
    void upDataTime();

    int m_row;
    int m_counter = 0;
    int m_price = 0;
    // The countdown: its whole minutes, and the seconds until they next change.
    int m_minutes = 0;
    int m_seconds = 0;
    Ref<Node> m_content;
    Ref<Label> m_countdown;
};

}  // namespace tavik
