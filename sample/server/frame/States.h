#pragma once

#include <memory>
#include <vector>

#include "server/frame/Fields.h"

namespace tavik::server {

enum class Owner { Role, World, Session };

struct AnyState {
    virtual ~AnyState() = default;
    virtual void fields(Fields& f) = 0;
};

// The features' own records of one owner, at most one of each type, made on first use.
// The record of a role or of the world has a `static constexpr auto kName` and `fields()`.
class States {
public:
    explicit States(Owner owner) : m_owner(owner) {}

    template <Owner Of, class T>
    T& get() const {
        return static_cast<Holder<Of, T>&>(at(kSlot<Of, T>)).value;
    }

    // Each type's place among the records of its owner, from 0 to size() - 1.
    template <Owner Of, class T>
    static std::size_t slotOf() {
        return kSlot<Of, T>;
    }
    std::size_t size() const;
    const char* nameOf(std::size_t slot) const;
    AnyState& at(std::size_t slot) const;
    // Back to the record that its type makes.
    void reset(std::size_t slot);

    void fields(Fields& f);

private:
    using Maker = std::unique_ptr<AnyState> (*)();

    template <Owner Of, class T>
    struct Holder final : AnyState {
        void fields([[maybe_unused]] Fields& f) override {
            if constexpr (Of != Owner::Session) {
                value.fields(f);
            }
        }

        static std::size_t enrol() {
            const Maker make = [] { return std::unique_ptr<AnyState>(std::make_unique<Holder>()); };
            if constexpr (Of == Owner::Session) {
                return addKind(Of, nullptr, make);
            } else {
                return addKind(Of, T::kName, make);
            }
        }

        T value{};
    };

    // Set before main() for every type that some feature asks for, so no list of them has to be kept.
    template <Owner Of, class T>
    static inline const std::size_t kSlot = Holder<Of, T>::enrol();

    static std::size_t addKind(Owner owner, const char* name, Maker make);

    Owner m_owner;
    mutable std::vector<std::unique_ptr<AnyState>> m_states;
};

}  // namespace tavik::server
