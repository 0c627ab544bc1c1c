#include "server/frame/Json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "server/frame/Text.h"

namespace tavik::server::json {
namespace {

using Json = nlohmann::json;

// Writes the text directly: it runs for every request, and building a tree first costs ten times as much.
class Writer final : public Fields {
public:
    std::string write(Record record) {
        m_levels.emplace_back();
        object();
        record.visit(*this);
        leave();
        return std::move(m_text);
    }

private:
    struct Level {
        char closer = 0;
        bool empty = true;
    };

    bool loading() const override { return false; }

    bool enterMember(std::string_view name) override {
        enterElement(0);
        quote(name);
        m_text += ':';
        return true;
    }

    void enterElement(std::size_t /*index*/) override {
        if (!std::exchange(m_levels.back().empty, false)) {
            m_text += ',';
        }
        m_levels.emplace_back();
    }

    void leave() override {
        if (const char closer = m_levels.back().closer) {
            m_text += closer;
        }
        m_levels.pop_back();
    }

    void object() override { open('{', '}'); }

    std::size_t list(std::size_t size) override {
        open('[', ']');
        return size;
    }

    std::int64_t number(std::int64_t value) override {
        m_text += std::to_string(value);
        return value;
    }

    bool flag(bool value) override {
        m_text += value ? "true" : "false";
        return value;
    }

    void text(std::string& value) override { quote(value); }

    void open(char opener, char closer) {
        m_text += opener;
        m_levels.back().closer = closer;
    }

    void quote(std::string_view value) {
        for (const char letter : value) {
            if (letter < ' ' || letter > '~' || letter == '"' || letter == '\\') {
                m_text += Json(validUtf8(value)).dump();
                return;
            }
        }
        m_text.append(1, '"').append(value).append(1, '"');
    }

    std::string m_text;
    std::vector<Level> m_levels;
};

class Reader final : public Fields {
public:
    explicit Reader(const Json& root) : m_path{&root} { object(); }

private:
    const Json& current() const { return *m_path.back(); }

    bool loading() const override { return true; }

    bool enterMember(std::string_view name) override {
        const auto member = current().find(name);
        if (member == current().end()) {
            return false;
        }
        m_path.push_back(&*member);
        return true;
    }

    void enterElement(std::size_t index) override { m_path.push_back(&current().at(index)); }
    void leave() override { m_path.pop_back(); }

    std::vector<std::string> memberNames() override {
        std::vector<std::string> names;
        for (const auto& [name, value] : current().get_ref<const Json::object_t&>()) {
            names.push_back(name);
        }
        return names;
    }

    void object() override { current().get_ref<const Json::object_t&>(); }
    std::size_t list(std::size_t /*size*/) override { return current().get_ref<const Json::array_t&>().size(); }
    std::int64_t number(std::int64_t /*value*/) override { return current().get<std::int64_t>(); }
    bool flag(bool /*value*/) override { return current().get<bool>(); }
    void text(std::string& value) override { value = current().get<std::string>(); }

    std::vector<const Json*> m_path;
};

// A feature's record that takes a name already in use would silently lose data.
Json parseWithDistinctNames(std::string_view text) {
    std::set<std::string> names;
    return Json::parse(text, [&names](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key && !names.insert(parsed.get<std::string>()).second) {
            throw std::logic_error("two records are named " + parsed.dump());
        }
        return true;
    });
}

void requireMembersOf(const Json& whole, const Json& patch) {
    for (auto member = patch.begin(); member != patch.end(); ++member) {
        if (member->is_null()) {
            continue;
        }
        if (!whole.contains(member.key())) {
            throw std::invalid_argument("there is no field " + member.key());
        }
        if (member->is_object()) {
            requireMembersOf(whole[member.key()], *member);
        }
    }
}

}  // namespace

std::string save(Record record) {
    return Writer().write(record);
}

void load(Record record, std::string_view text) {
    const Json root = parseWithDistinctNames(text);
    Reader reader(root);
    record.visit(reader);
}

std::string merged(std::string_view text, std::string_view patch) {
    Json whole = parseWithDistinctNames(text);
    whole.merge_patch(Json::parse(patch));
    return whole.dump();
}

void requireMembers(std::string_view text, std::string_view patch) {
    requireMembersOf(Json::parse(text), Json::parse(patch));
}

std::optional<Value> find(std::string_view text, const std::string& pointer) {
    const Json whole = parseWithDistinctNames(text);
    const Json::json_pointer place(pointer);
    if (!whole.contains(place)) {
        return std::nullopt;
    }
    const Json& found = whole.at(place);
    Value value{found.dump(), found.dump(), found.size()};
    if (found.is_string()) {
        value.plain = found.get<std::string>();
    } else if (found.is_boolean()) {
        value.plain = found.get<bool>() ? "1" : "0";
    }
    return value;
}

}  // namespace tavik::server::json
