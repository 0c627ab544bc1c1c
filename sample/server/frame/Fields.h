#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tavik::server {

// Saves or loads a record, which lists its members once for both:
//
//   void fields(Fields& f) { f("level", level)("pits", pits); }
//
// A member is a whole number, an enum, a bool, a text, another such record, or a vector, array, set or map of these.
// One that was never saved keeps its default, so members can be added freely.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& member) {
        if (enterMember(name)) {
            visit(member);
            leave();
        }
        return *this;
    }

    template <class T>
    void visit(T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<T>(number(static_cast<std::int64_t>(value)));
        } else {
            object();
            value.fields(*this);
        }
    }

    void visit(bool& value) { value = flag(value); }
    void visit(std::string& value) { text(value); }

    template <class T>
    void visit(std::vector<T>& values) {
        values.resize(list(values.size()));
        elements(values.data(), values.size());
    }

    template <class T, std::size_t Size>
    void visit(std::array<T, Size>& values) {
        const std::size_t size = list(Size);
        elements(values.data(), size < Size ? size : Size);
    }

    template <class T>
    void visit(std::set<T>& values) {
        std::vector<T> listed(values.begin(), values.end());
        visit(listed);
        if (loading()) {
            values = {listed.begin(), listed.end()};
        }
    }

    template <class Key, class T>
    void visit(std::map<Key, T>& values) {
        object();
        if (loading()) {
            values.clear();
            for (const std::string& name : memberNames()) {
                values[keyOf<Key>(name)];
            }
        }
        for (auto& [key, value] : values) {
            (*this)(nameOf(key), value);
        }
    }

protected:
    ~Fields() = default;

    virtual bool loading() const = 0;
    virtual bool enterMember(std::string_view name) = 0;
    virtual void enterElement(std::size_t index) = 0;
    virtual void leave() = 0;
    virtual std::vector<std::string> memberNames() { return {}; }

    // These say what the value just entered is, and return what it is to become.
    virtual void object() = 0;
    virtual std::size_t list(std::size_t size) = 0;
    virtual std::int64_t number(std::int64_t value) = 0;
    virtual bool flag(bool value) = 0;
    virtual void text(std::string& value) = 0;

private:
    template <class T>
    void elements(T* values, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            enterElement(i);
            visit(values[i]);
            leave();
        }
    }

    template <class Key>
    static Key keyOf(const std::string& name) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return name;
        } else {
            return static_cast<Key>(std::stoll(name));
        }
    }

    template <class Key>
    static std::string nameOf(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else {
            return std::to_string(static_cast<std::int64_t>(key));
        }
    }
};

}  // namespace tavik::server
