#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Ui.h"
#include "widgets/Modal.h"

namespace tavik {

class CCardShow;
class CNewCardMapData;
struct CARDMAPXML;
struct HANDBOOK;

/// What the card table says of one card. Opened from the handbook, it also combines the card from its souls.
class CCardMapPopup : public CModalLayer {
public:
    /// The background is the popup's child; the rest lie on it, and the count on its box.
    static constexpr int kBackgroundTag = 1;
    static constexpr int kCloseTag = 11;
    static constexpr int kCombineTag = 12;
    static constexpr int kCountTag = 100;

    /// A card that another screen offers or rewards.
    explicit CCardMapPopup(int cardId);
    /// With card id 0: the entry that the handbook's data marks as opened.
    CCardMapPopup(int cardId, int handbookEntry);
    explicit CCardMapPopup(CCardShow& /*card*/) : CCardMapPopup(0, 0) {}

    bool init() override;
    void clearLayer() override;

    /// Null unless it shows an entry of the handbook.
    HANDBOOK* handbook() const;
    void updataPatchNum();
    /// The buttons rest while a combined card is presented.
    void setButtonInvalid(bool invalid = true);

    /// Replaces the first `count` occurrences of `from`, or with -1 all of them.
    static std::string m_replace(std::string words, std::string_view from, std::string_view to, int count);

private:
    void loadStaticUI(const CARDMAPXML& card);
    void addCombining(const HANDBOOK& entry);
    void combiningBtnCall();

    int m_cardId;
    int m_touchPriority;
    std::shared_ptr<CNewCardMapData> m_mapData;
    Ref<Label> m_countLabel;
    Ref<CCButton> m_closeButton;
    Ref<CCButton> m_combineButton;
};

}  // namespace tavik
