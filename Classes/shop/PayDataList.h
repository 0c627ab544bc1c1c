/*
 * Reads recharge offers from a package and stores them in a map in the order they arrive.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "net/Package.h"

namespace tavik {

struct GOODSLIST {
    std::uint32_t goodsId = 0;
    std::string description{};
    std::uint32_t price = 0;
};

// The recharge offers, under a running index.
class CPayDataList {
public:
    const std::map<int, GOODSLIST>& offers() const { return m_offers; }

    void append(CPackage& in) {
        const auto readOffer = [&in](std::uint32_t goodsId) {
            // The list has already read the id; the description and then the price follow in the
            // package, so this order must stay.
            GOODSLIST offer{goodsId, in.text(kDigestWidth)};
            offer.price = in.u32();
            return offer;
        };
        for (GOODSLIST& offer : in.list<std::uint32_t>(readOffer)) {
            // The index runs on across calls: after two offers, the next package starts at 2.
            m_offers[m_iIdx++] = std::move(offer);
        }
    }

private:
    std::map<int, GOODSLIST> m_offers;
    int m_iIdx = 0;
};

}  // namespace tavik
