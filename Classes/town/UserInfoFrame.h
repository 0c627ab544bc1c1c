#pragma once

#include "widgets/Modal.h"

namespace tavik {

/// The player's role, described in nine rows. No screen leads here.
class CUserInfoFrame : public CModalLayer {
public:
    bool init() override;
    void renewUserInfo();

private:
    enum Row { kName = 1, kLevel, kExperience, kRace, kTalent, kSkill, kDescription, kRelated, kCards };

    void addPictures();
    void addLink(std::string_view key, Point at, bool shown);
    void addRow(Row row, float y, float valueSize);
    Label* value(Row row) const { return getChildByTag<Label>(row); }
};

}  // namespace tavik
