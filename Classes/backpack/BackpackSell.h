#pragma once

#include <cstdint>
#include <string>

#include "core/ScreenArguments.h"
#include "widgets/FlipFrameBase.h"

namespace tavik {

// Confirms the sale of one piece of equipment or one skill. It does not open for an empty slot.
class CBackpackSell : public CFlipFrameBase {
public:
    CBackpackSell(BackpackTab pack, int key) : m_pack(pack), m_key(key) {}

    bool init() override;
    void determine() override;

private:
    struct Ware {
        std::string name;
        std::string iconFile;
        int quality = 0;
        std::uint32_t price = 0;
    };

    std::optional<Ware> getImportanceData() const;
    void loadBaseUi(const Ware& ware);

    BackpackTab m_pack;
    int m_key;
};

}  // namespace tavik
