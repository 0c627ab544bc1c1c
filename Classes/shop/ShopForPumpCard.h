#pragma once

#include <string_view>

#include "core/TimeManager.h"
#include "shop/BanMoveCTableView.h"

namespace tavik {

class CShopCardHintFrame;
struct CShopPumpCardInfo;

inline constexpr std::string_view kShopAtlas = "shop/shop.plist";
// The step of the tutorial that asks for a gold draw.
inline constexpr int kGuideDrawCard = 7;

// The order in which the server lists its offers.
enum DrawRow : int { kCopperRow, kSilverRow, kGoldRow, kTenCardRow, kFriendshipRow };

// The card-drawing tab: one column for each offer.
class CShopForPumpCard : public Layer, public TableDataSource, public TableDelegate, public CTimeManagerDelegate {
public:
    // In a cell, the offer's picture; on the picture, its countdown.
    static constexpr int kPictureTag = 100;
    static constexpr int kCountdownTag = 12;

    bool init() override;

    // Checks the money and asks for the selected draw. False when it was refused with a prompt.
    bool succeedExtractCard();
    // Takes the price of the draw that has arrived, and shows its cards.
    void recGainDataCall();
    void breakGuide();
    void setTableViewPriority(int priority);

    CShopCardHintFrame* getShopCardHintFrame() const;
    void setShopCardHintFrame(CShopCardHintFrame* popup);

    Size cellSizeForTable(TableView* /*table*/) override { return {185, 545}; }
    int numberOfCellsInTableView(TableView* /*table*/) override { return m_offerCount; }
    TableCell* tableCellAtIndex(TableView* table, int row) override;
    void tableCellTouched(TableView* table, TableCell* cell) override;
    void timeEnd(unsigned row) override;

private:
    void initTableView();
    void addToCell(Node* cell, int row, const CShopPumpCardInfo& offer);
    void renewTime();
    bool sendCheck(CShopPumpCardInfo& offer);
    bool requestDraw(const CShopPumpCardInfo& offer, bool paid);

    Weak<CShopCardHintFrame> m_hintFrame;
    Ref<CBanMoveCTableView> m_table;
    int m_offerCount = 0;
    int m_selectedRow = 0;
    bool m_paid = false;
};

}  // namespace tavik
