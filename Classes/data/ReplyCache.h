#pragma once

#include <memory>

namespace tavik {

/// The base of a record that keeps the last reply of one kind for the screens.
template <class Cache>
class ReplyCache {
public:
    static Cache* instance() { return stored() ? stored().get() : forceInstance(); }
    static void freeInstance() { stored().reset(); }

    /// A fresh record in place of the old one, so that a reply never mixes with the one before.
    static Cache* forceInstance() {
        stored() = std::make_unique<Cache>();
        return stored().get();
    }

private:
    static std::unique_ptr<Cache>& stored() {
        static std::unique_ptr<Cache> cache;
        return cache;
    }
};

}  // namespace tavik
