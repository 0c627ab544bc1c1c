/*
 * Keeps one list of record types for each owner, and makes a record when its slot is first used. A
 * slot is an index into both that list and m_states, so the two must keep the same order.
 */
#include "server/frame/States.h"

namespace tavik::server {
namespace {

struct Kind {
    const char* name;
    std::unique_ptr<AnyState> (*make)();
};

std::vector<Kind>& kindsOf(Owner owner) {
    // A local static, because addKind() is called by initialisers that run before main() in no
    // fixed order.
    static std::map<Owner, std::vector<Kind>> kinds;
    return kinds[owner];
}

}  // namespace

std::size_t States::addKind(Owner owner, const char* name, Maker make) {
    std::vector<Kind>& kinds = kindsOf(owner);
    kinds.push_back({name, make});
    return kinds.size() - 1;
}

std::size_t States::size() const {
    return kindsOf(m_owner).size();
}

const char* States::nameOf(std::size_t slot) const {
    return kindsOf(m_owner).at(slot).name;
}

void States::reset(std::size_t slot) {
    m_states.resize(size());
    m_states.at(slot).reset();
}

AnyState& States::at(std::size_t slot) const {
    const std::vector<Kind>& kinds = kindsOf(m_owner);
    // Growing the vector moves only the pointers, so references to records already handed out stay
    // valid.
    m_states.resize(kinds.size());
    if (!m_states.at(slot)) {
        m_states[slot] = kinds[slot].make();
    }
    return *m_states[slot];
}

void States::fields(Fields& f) {
    const std::vector<Kind>& kinds = kindsOf(m_owner);
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
        f(kinds[slot].name, at(slot));
    }
}

}  // namespace tavik::server
