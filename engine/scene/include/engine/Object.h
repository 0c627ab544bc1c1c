#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace tavik {

// An int, or an enumerator that stands for one: tags, z-orders, ids and priorities take either.
struct Code {
    int value;

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Code(T code) : value(static_cast<int>(code)) {}
};

// The base of all that is reference-counted. Main thread only. An object is born with one reference, which `make`
// hands to the pool; an object held by value keeps it and so is never deleted by a release.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++m_references; }
    void release();
    // Gives one reference up at the end of the frame.
    void autorelease();

    // A free number for the object's owner, apart from a node's tag.
    int getId() const { return m_id; }
    void setId(Code id) { m_id = id.value; }

private:
    friend class WeakBase;

    int m_references = 1;
    int m_id = 0;
    std::shared_ptr<bool> m_alive;
};

// Gives up the pool's references. The director calls it at the end of each frame.
void drainPool();

// A counted reference. T may be incomplete wherever the reference is only held or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}
    Ref(Ref&& other) noexcept : m_pointer(other.m_pointer), m_object(other.m_object) {
        other.m_pointer = nullptr;
        other.m_object = nullptr;
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object) {
            m_object->release();
        }
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    operator T*() const { return m_pointer; }

private:
    Ref(T* pointer, Object* object) : m_pointer(pointer), m_object(object) {
        if (m_object) {
            m_object->retain();
        }
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

class WeakBase {
protected:
    WeakBase();
    explicit WeakBase(Object* object);
    WeakBase(const WeakBase&);
    WeakBase& operator=(const WeakBase&);
    ~WeakBase();

    bool alive() const;

private:
    std::shared_ptr<bool> m_alive;
};

// Reads null from the moment its object starts to be destroyed. T may be incomplete except where one is assigned.
template <class T>
class Weak : WeakBase {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : WeakBase(pointer), m_pointer(pointer) {}

    T* get() const { return alive() ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
};

// A new object that lives until the end of the frame unless something holds it. Its `init` has not run.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// Like `make`, followed by `init`. When that fails the object is given up at once and the result is null.
template <class T, class... Args>
T* createNode(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if (!object->init()) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace tavik
