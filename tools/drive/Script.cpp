/*
 * Runs a text script against a Driver, line by line. playScript splits a line into a command word
 * and the rest, and playLine picks the action from the command and from whether the rest parses as
 * the numbers it needs. A step that cannot go on throws a DriveError, which playScript rethrows
 * with the line's number and text, so the first such line ends the run.
 */
#include "drive/Script.h"

#include <array>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Layout.h"
#include "engine/Director.h"

namespace tavik {
namespace {

// Nothing unless the text is exactly that many numbers.
template <std::size_t Count>
std::optional<std::array<float, Count>> numbers(const std::string& text) {
    std::istringstream words(text);
    std::array<float, Count> values{};
    for (float& value : values) {
        words >> value;
    }
    // Reading the last number must run into the end of the text: for two numbers "3 4" passes, "3
    // 4 5" leaves something over and "3" fails to fill the array. A trailing blank would be left
    // over too, so playScript strips it beforehand.
    return !words.fail() && words.eof() ? std::optional(values) : std::nullopt;
}

void pressKey(Driver& driver, const std::string& name) {
    if (name == "back" || name == "menu") {
        driver.press(name == "back" ? Key::Back : Key::Menu);
    } else if (name == "enter") {
        driver.type("\n");
    } else if (name == "backspace") {
        driver.backspace();
    } else {
        throw DriveError("the keys are back, menu, enter and backspace");
    }
}

void playLine(Driver& driver, const std::string& command, const std::string& rest, std::ostream& out) {
    if (const auto seconds = numbers<1>(rest); command == "wait" && seconds) {
        driver.wait(seconds->front());
    } else if (const auto at = numbers<2>(rest); command == "tap" && at) {
        driver.tap(Point((*at)[0], (*at)[1]));
    } else if (const auto path = numbers<4>(rest); command == "drag" && path) {
        driver.drag({(*path)[0], (*path)[1]}, {(*path)[2], (*path)[3]});
    } else if (command == "tree") {
        out << stage::tree() << std::flush;
    } else if (command == "layout") {
        for (const stage::LayoutFinding& finding : stage::layoutFindings()) {
            out << describe(finding) << '\n';
        }
        out << std::flush;
    } else if (command == "until" && !rest.empty()) {
        driver.until(rest);
    } else if (command == "tap" && !rest.empty()) {
        // Comes after the numeric form, so "tap 100 200" touches a point while "tap 100" is taken
        // as a name.
        driver.tap(rest);
    } else if (command == "type") {
        driver.type(rest);
    } else if (command == "key") {
        pressKey(driver, rest);
    } else if (command == "shot" && !rest.empty()) {
        driver.shot(rest);
    } else {
        throw DriveError("not a script line (--help lists them)");
    }
}

}  // namespace

void playScript(Driver& driver, std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        // On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::istringstream words(line);
        std::string command;
        std::string rest;
        // Blanks inside the rest are kept, those before it are dropped. With a command alone the
        // read fails and `rest` stays empty.
        std::getline(words >> command >> std::ws, rest);
        try {
            if (!command.empty() && !command.starts_with('#')) {
                // Nothing after the end would reach the game, and a run that went on would hide that it ended.
                if (director().hasEnded()) {
                    throw DriveError("the game has ended");
                }
                playLine(driver, command, rest, out);
            }
        } catch (const DriveError& error) {
            throw DriveError("line " + std::to_string(number) + " (" + line + "): " + error.what());
        }
    }
}

}  // namespace tavik
