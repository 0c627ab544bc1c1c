// The holy monsters and the altar.

#include "server/Feature.h"

namespace tavik::server {
namespace {

constexpr std::array kMonsterIds{5006, 5005, 5004, 5003, 5002, 5001};
constexpr int kAltarSlots = 5;
constexpr int kExpToNextLevel = 50;

enum class Update : std::uint8_t { None };

void sendAltar(Call& call) {
    CPackage& out = call.reply(Reply::Altar).u8(Update::None).u8(1).u8(0).u8(kAltarSlots);
    for (int slot = 1; slot <= kAltarSlots; ++slot) {
        out.u8(slot).u8(slot == 1).u16(0).u16(0);
        out.u16(0).u8(0).u16(0).u16(kExpToNextLevel);  // no monster
    }
    out.u8(0);
}

void sendMonsters(Call& call) {
    CPackage& out = call.reply(Reply::HolyMonsters).u8(Update::None).u32(0).u8(0).u8(kMonsterIds.size());
    for (const int id : kMonsterIds) {
        out.u8(true).u8(false).u16(0).u16(id).u8(0).u16(0).u16(kExpToNextLevel);
        out.u16(0);  // no chips
    }
    out.u8(0);
}

const Feature kHolyMonsters([](Registry& on) {
    on.request(Request::Altar, "u8", sendAltar);
    on.request(Request::HolyMonsters, "u8", sendMonsters);
});

}  // namespace
}  // namespace tavik::server
