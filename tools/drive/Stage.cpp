/*
 * Finds and lists the nodes on the stage by walking the node tree. The walk carries the world
 * transform and the clip down from parent to child and hands each node it keeps to a visitor with
 * its world box and depth. findAll and tree are such visitors, and find picks one result of
 * findAll. Since nodes are visited parent first and the overlay after the running scene, later
 * results lie nearer the top.
 */
#include "drive/Stage.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <fnmatch.h>

#include <charconv>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "core/Text.h"
#include "engine/Director.h"
#include "widgets/Button.h"

namespace tavik::stage {
namespace {

using Visitor = std::function<void(Node& node, const Rect& box, int depth)>;

void walk(Node& node, const Transform& outer, Rect clip, int depth, const Visitor& visit) {
    if (!node.isVisible()) {
        return;
    }
    const Transform transform = outer * node.toParent();
    const Rect box = transform.bounds({{}, node.getContentSize()});
    // Only a childless node whose box has an area and lies wholly outside the clip is left out. A
    // parent is visited even then, as its children may reach beyond its box.
    if (box.empty() || !clip.intersection(box).empty() || !node.getChildren().empty()) {
        visit(node, box, depth);
    }
    // `clip` is this call's own copy, so narrowing it affects the children but not the siblings.
    if (node.getClip()) {
        clip = clip.intersection(transform.bounds(*node.getClip()));
    }
    for (Node* child : node.getChildren()) {
        walk(*child, transform, clip, depth + 1, visit);
    }
}

void walk(Node* root, const Visitor& visit) {
    const std::vector<Node*> wholeStage{director().getRunningScene(), &director().overlay()};
    for (Node* top : root ? std::vector{root} : wholeStage) {
        if (top) {
            walk(*top, top->getParent() ? top->getParent()->toWorld() : Transform(), {{}, kWindowSize}, 0, visit);
        }
    }
}

// Whether some of the node's own picture or text is left by the clips of its ancestors.
bool isInView(const Node& node, Rect box) {
    // Climbs to the very top because a walk that began at a given root knows nothing of the clips
    // above that root.
    for (const Node* outer = &node; outer; outer = outer->getParent()) {
        if (outer->getClip()) {
            box = box.intersection(outer->toWorld().bounds(*outer->getClip()));
        }
    }
    return !box.intersection({{}, kWindowSize}).empty();
}

}  // namespace

std::string className(const Node& node) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // Template arguments go first, as they may hold colons: "a::Box<b::Item>" becomes
        // "a::Box", then "Box". Without a colon, npos + 1 is 0 and the name stays whole.
        name = name.substr(0, name.find('<'));
        name = name.substr(name.rfind(':') + 1);
    }
    return name;
}

std::vector<Node*> findAll(std::string_view name, Node* root) {
    const std::string wanted = name.starts_with('@') ? text(name.substr(1)) : std::string(name);
    const bool isPattern = wanted.find('*') != wanted.npos;
    std::vector<Node*> found;
    walk(root, [&](Node& node, const Rect& box, int) {
        const std::string shown = node.describe();
        // fnmatch also treats ? and [ as special, so it is used only when there is a "*"; other
        // names must match exactly, as class names always must.
        const bool shows = shown == wanted || (isPattern && fnmatch(wanted.c_str(), shown.c_str(), 0) == 0);
        if ((shows && isInView(node, box)) || className(node) == wanted) {
            found.push_back(&node);
        }
    });
    return found;
}

Node* find(std::string_view name, Node* root) {
    std::size_t ordinal = 0;
    // "Coin#2" becomes "Coin" with ordinal 2. A mark at the very start, or one with no number
    // after it, stays part of the name.
    if (const auto mark = name.rfind('#'); mark != name.npos && mark > 0) {
        if (std::from_chars(name.begin() + mark + 1, name.end(), ordinal).ec == std::errc()) {
            name = name.substr(0, mark);
        }
    }
    const auto all = findAll(name, root);
    if (ordinal == 0) {
        return all.empty() ? nullptr : all.back();
    }
    return ordinal <= all.size() ? all[ordinal - 1] : nullptr;
}

Point touchPoint(const Node& node) {
    for (const Node* outer = &node; outer; outer = outer->getParent()) {
        if (dynamic_cast<const CCButton*>(outer)) {
            return outer->convertToWorld(outer->getAnchorInPoints());
        }
    }
    // Takes the centre of the on-screen part: a box from x = -100 to 300, in a window wider than
    // that, is touched at 150.
    return node.worldBox().intersection({{}, kWindowSize}).centre();
}

std::string tree() {
    std::string lines;
    walk(nullptr, [&](Node& node, const Rect& box, int depth) {
        // A button's box keeps its size but is centred on its touch point, so the printed place
        // agrees with where a tap lands.
        const Rect shown = dynamic_cast<CCButton*>(&node) ? Rect(touchPoint(node) - box.size.centre(), box.size) : box;
        lines += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}] {}\n", "", depth, className(node), shown.left(),
                             shown.bottom(), shown.size.width, shown.size.height, node.describe());
    });
    return lines;
}

}  // namespace tavik::stage
