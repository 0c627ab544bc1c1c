/*
 * Keeps the mine's pits, ores and level in one shared instance, refilled whole from a server
 * package.
 */
#include "pvp/OreData.h"

#include "net/Package.h"

namespace tavik {

COreData* COreData::Get() {
    static COreData data;
    return &data;
}

void COreData::copyPackage(CPackage& in) {
    // The elements of a braced list are evaluated in order, as the wire needs.
    const auto readPit = [&](int number) { return PITDATA{number, in.flag(), in.u16(), in.u32()}; };
    const auto readOre = [&](int id) { return OREDATA{id, "ui/" + in.text(kIconWidth), in.u32(), in.u32()}; };
    // Emptying the maps first drops entries that the new package lacks. It also ends the life of
    // the old ones, so pointers from findPit() must not be kept across a package.
    freePackage();
    m_level = in.u8();
    for (const PITDATA& pit : in.list<std::uint8_t>(readPit)) {
        m_pits[pit.number] = pit;
    }
    for (const OREDATA& ore : in.list<std::uint16_t>(readOre)) {
        m_ores[ore.id] = ore;
    }
}

void COreData::freePackage() {
    m_pits.clear();
    m_ores.clear();
}

PITDATA* COreData::findPit(int number) {
    return m_pits.contains(number) ? &m_pits.at(number) : nullptr;
}

const OREDATA* COreData::findOre(int id) const {
    return m_ores.contains(id) ? &m_ores.at(id) : nullptr;
}

PITDATA* COreData::firstEmptyPit() {
    // The map runs in ascending order, so the lowest-numbered open and empty pit is chosen.
    for (auto& [number, pit] : m_pits) {
        if (pit.open && pit.oreId == 0) {
            return &pit;
        }
    }
    return nullptr;
}

}  // namespace tavik
