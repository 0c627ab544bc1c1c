/*
 * Ends objects by reference count, defers releases through a shared pool, and tells weak
 * references of an object's death through a flag they share with it.
 */
#include "engine/Object.h"

#include <vector>

#include "engine/Lasting.h"

namespace tavik {
namespace {

struct Pool {
    std::vector<Object*> objects;
};

}  // namespace

Object::~Object() {
    if (m_alive) {
        *m_alive = false;
    }
}

void Object::release() {
    if (--m_references > 0) {
        return;
    }
    // Cleared before the destructors run, so weak references already see the object as gone while
    // it is being torn down.
    if (m_alive) {
        *m_alive = false;
    }
    // A reference that a destructor takes and drops must not delete the object a second time.
    m_references = 1;
    delete this;
}

void Object::autorelease() {
    lasting<Pool>().objects.push_back(this);
}

void drainPool() {
    auto& pool = lasting<Pool>().objects;
    // A release can run destructors that autorelease more objects, so batches are swapped out
    // until none is left.
    while (!pool.empty()) {
        for (Object* object : std::exchange(pool, {})) {
            object->release();
        }
    }
}

WeakBase::WeakBase() = default;
WeakBase::WeakBase(const WeakBase&) = default;
WeakBase& WeakBase::operator=(const WeakBase&) = default;
WeakBase::~WeakBase() = default;

WeakBase::WeakBase(Object* object) {
    if (!object) {
        return;
    }
    if (!object->m_alive) {
        object->m_alive = std::make_shared<bool>(true);
    }
    m_alive = object->m_alive;
}

bool WeakBase::alive() const {
    return m_alive && *m_alive;
}

}  // namespace tavik
