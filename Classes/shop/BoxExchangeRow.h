#pragma once

#include <functional>
#include <optional>

#include "core/Ui.h"
#include "shop/BoxListData.h"

// What the exchange shop and today's exchanges share.
namespace tavik {

/// The icon of a cost or a reward as a button at `at`, with its name above and `amount` below. Gives the latter's
/// label.
Label* addExchangeSide(Node* parent, const EXCHANGEDATA& item, Point at, const std::string& amount, Code priority,
                       std::function<void()> onTap, std::optional<Code> iconTag = std::nullopt, Code iconId = 0);

std::uint32_t ownedOf(const EXCHANGEDATA& cost);
std::string ownedAndRequired(std::uint32_t owned, const EXCHANGEDATA& cost);

}  // namespace tavik
