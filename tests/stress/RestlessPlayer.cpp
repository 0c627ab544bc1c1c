/*
 * Plays random events drawn from a seed and detects when the game is stuck. An event touches,
 * types or presses a key, then lets some frames run. The check for being trapped compares the
 * class names of the visible screens with those of the check before, and tries the buttons on show
 * once they have stayed the same for too long.
 */
#include "stress/RestlessPlayer.h"

#include "engine/Director.h"

namespace tavik {
namespace {

// These try the edges of text input: format marks, three-byte UTF-8 characters, bytes that are not
// valid UTF-8, a line break and a long run.
const std::string kTexts[] = {
    "a", "Mei 7", "%n%s%d", "\xE4\xB8\xAD\xE6\x96\x87", "\xFF\xC3", "\n", std::string(200, 'W')};

void collectScreens(const Node& node, std::set<std::string>& names) {
    // A hidden node ends the descent, so screens below it do not count even if they are marked
    // visible themselves.
    if (!node.isVisible()) {
        return;
    }
    // The game's own classes start with a C and a capital.
    if (dynamic_cast<const Layer*>(&node)) {
        if (const std::string name = stage::className(node); name[0] == 'C' && std::isupper(name[1])) {
            names.insert(name);
        }
    }
    for (const Node* child : node.getChildren()) {
        collectScreens(*child, names);
    }
}

std::vector<Point> buttonPoints() {
    std::vector<Point> points;
    for (const char* kind : {"CCButton", "TableCell", "MenuItem"}) {
        for (const Node* node : stage::findAll(kind)) {
            const Point point =
                stage::className(*node) == "TableCell" ? node->convertToWorld({40, 40}) : stage::touchPoint(*node);
            // Lists hold cells that are scrolled out of the window, where no finger could reach
            // them.
            if (Rect({}, kWindowSize).contains(point)) {
                points.push_back(point);
            }
        }
    }
    return points;
}

}  // namespace

Point RestlessPlayer::anywhere() {
    const float x = m_random.between(0, kWindowSize.width);
    return {x, m_random.between(0, kWindowSize.height)};
}

Point RestlessPlayer::someButton() {
    const auto points = buttonPoints();
    return points.empty() ? anywhere() : points[m_random.below(static_cast<int>(points.size()))];
}

void RestlessPlayer::touch(Point from, Point to) {
    touches().began(from);
    // Now and then the finger stays down while the game goes on under it.
    for (int frames = from == to && m_random.below(5) > 0 ? 0 : 3; frames > 0; --frames) {
        m_game.step();
        // As frames counts 3, 2, 1, the finger is two thirds, one third and then none of the way
        // back from the target, so it arrives before it lifts.
        touches().moved(to + (from - to) * (static_cast<float>(frames - 1) / 3));
    }
    touches().ended(to);
}

// Leaving would end the run early.
void RestlessPlayer::declineToLeave() {
    m_game.wait(0.5f);
    Node* question = stage::find("CExitFrame");
    if (const Node* cancel = question ? stage::find("@P_QUXIAO", question) : nullptr) {
        touch(stage::touchPoint(*cancel), stage::touchPoint(*cancel));
    }
    m_game.wait(0.5f);
}

void RestlessPlayer::fidget() {
    // One roll picks the event: below 70 a button, to 85 any point, to 97 a drag, then Back or
    // Menu. An open keyboard takes the rolls below 40, with 30 to 39 as backspaces.
    const int roll = m_random.below(100);
    if (stage::find("CExitFrame")) {
        declineToLeave();
    } else if (keyboard::isOpen() && roll < 40) {
        roll < 30 ? keyboard::type(kTexts[m_random.below(std::size(kTexts))]) : keyboard::backspace();
    } else if (roll < 86) {
        const Point point = roll < 70 ? someButton() : anywhere();
        touch(point, point);
    } else if (roll < 98) {
        const Point from = anywhere();
        touch(from, anywhere());
    } else {
        keys().press(roll == 98 ? Key::Back : Key::Menu);
    }
    constexpr int kPauses[] = {0, 1, 1, 2, 4, 8, 16, 40};
    for (int frames = kPauses[m_random.below(std::size(kPauses))]; frames > 0; --frames) {
        m_game.step();
    }
}

std::set<std::string> RestlessPlayer::screens() {
    std::set<std::string> names;
    if (const Scene* scene = director().getRunningScene()) {
        collectScreens(*scene, names);
    }
    // The visited set is filled before the two layers are erased, so they are recorded there but
    // their coming and going does not pass for a change of screen.
    m_visited.insert(names.begin(), names.end());
    names.erase("CPromptBoxLayer");
    names.erase("CProcessLayer");
    return names;
}

bool RestlessPlayer::findsWayOut() {
    constexpr int kLongestFightInMinutes = 10;
    for (int minute = 0; minute < kLongestFightInMinutes; ++minute) {
        for (const Point point : buttonPoints()) {
            touch(point, point);
            m_game.wait(1);
            if (screens() != m_lastScreens) {
                return true;
            }
        }
        // A fight may offer no way out until it is over, so a minute of game time passes between
        // rounds of touches.
        m_game.wait(60);
    }
    return screens() != m_lastScreens;
}

void RestlessPlayer::checkNotTrapped() {
    constexpr int kLongestStay = 400;
    const auto now = screens();
    m_eventsThere = now == m_lastScreens ? m_eventsThere + 1 : 0;
    // This must be stored before findsWayOut() runs, which compares against it. The count is 0 at
    // a change, so the search starts at the 401st repeat.
    m_lastScreens = now;
    if (m_eventsThere > kLongestStay && !findsWayOut()) {
        std::string names;
        for (const auto& name : now) {
            names += ' ' + name;
        }
        throw DriveError("no control leads away from" + names);
    }
}

}  // namespace tavik
