#pragma once

#include "engine/Layer.h"

namespace tavik {

class CPackage;

// Shows what a gift bag or an award box holds, as a preview in the items-obtained popup. It is never on stage itself.
class CVipGiftBagcheck : public Layer {
public:
    void receiveVipGiftBagData(CPackage& in);
};

}  // namespace tavik
