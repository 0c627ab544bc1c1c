#pragma once

#include <string>
#include <vector>

#include "core/ScreenArguments.h"
#include "data/Records.h"
#include "engine/Layer.h"

namespace tavik {

// The right page of the item popup. Give it its values before `init`.
class CAttribute : public Layer {
public:
    // The bonus that a piece on offer will get by chance. It has no value to show.
    static constexpr AttributeKind kRandomBonus{99};

    void infoData(int id, TipsItem item, int mainValue);
    void insertProperty(const AADATTRIBUTE& bonus) { m_bonuses.push_back(bonus); }
    // Replaces the bonuses.
    void insertProperty(const std::vector<AADATTRIBUTE>& bonuses) { m_bonuses = bonuses; }
    void setActivateEmboitement(int rows) { m_activeSetRows = rows; }

    bool init() override;

private:
    void skillAttributeUi(Node* cell) const;
    void equipAttributeUi(Node* cell);
    void mainAttributeUi(Node* cell);
    void subjoinAttributeUi(Node* cell);
    void emboitementUi(Node* cell, int setId);
    void allotUi(Node* cell, std::string_view combination) const;

    int m_id = 0;
    TipsItem m_item = TipsItem::Equip;
    int m_mainValue = 0;
    int m_activeSetRows = 0;
    std::vector<AADATTRIBUTE> m_bonuses;
    // How far the blocks written so far have pushed the next one down; negative.
    int m_offset = 0;
};

}  // namespace tavik
