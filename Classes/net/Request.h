#pragma once

#include "net/MessageIds.h"
#include "net/Package.h"

namespace tavik {

/// A request being built. Fields go out in the order they are added:
///
///     request(Request::StageList).u32(areaId).sendAndWait();
class [[nodiscard]] RequestBuilder {
public:
    RequestBuilder(Request id, std::uint16_t capacity);

    RequestBuilder& u8(WireInteger auto value) {
        m_package.u8(value);
        return *this;
    }
    RequestBuilder& u16(WireInteger auto value) {
        m_package.u16(value);
        return *this;
    }
    RequestBuilder& u32(WireInteger auto value) {
        m_package.u32(value);
        return *this;
    }
    RequestBuilder& i32(WireInteger auto value) {
        m_package.i32(value);
        return *this;
    }
    RequestBuilder& text(std::string_view value, std::size_t width) {
        m_package.text(value, width);
        return *this;
    }

    void send() const;
    /// Sends, and blocks the screen with the wait spinner until a reply arrives.
    void sendAndWait() const;

private:
    CPackage m_package;
};

inline RequestBuilder request(Request id, std::uint16_t capacity = CPackage::kRequestCapacity) {
    return {id, capacity};
}

}  // namespace tavik
