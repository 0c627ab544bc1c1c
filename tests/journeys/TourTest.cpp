// The tour of every screen, and what a new login shows after it.

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "drive/Script.h"
#include "support/Journey.h"

namespace tavik {
namespace {

// From the town, the screens that show the coins, the premium currency, each pack and the line-up. Each `tree`
// prints one screen.
constexpr const char* kReadout = R"(until CPlayerMessage
wait 1
tree
tap hub.png
tap function3002.png
until CBackpackManage
wait 1
tree
tap @J_ZHUANGBEI
wait 1
tree
tap @J_DAOJU
wait 1
tree
tap @J_JINENG
wait 1
tree
tap @P_PZ_SP
wait 1
tree
tap ui/home.png
until CPlayerMessage
wait 1
tap hub.png
tap function3001.png
until CEntourage
wait 1.5
tap 75 75
wait 1.5
tree
tap ui/lyq1.png
until CNewFormation
wait 1.5
tree
)";

// The classes whose nodes show those things, and the screen that each tree of the readout is.
const std::vector<std::pair<const char*, const char*>> kShown{
    {"CPlayerMessage", "town"},   {"CBackpackManage", "cards"},  {"CBackpackManage", "gear"},
    {"CBackpackManage", "goods"}, {"CBackpackManage", "skills"}, {"CBackpackManage", "shards"},
    {"CEntourage", "line-up"},    {"CNewFormation", "formation"}};

// What one tree of the readout shows under its class: each text and each item's picture, in drawing order.
using Screen = std::vector<std::string>;

std::vector<Screen> readScreens(const std::string& printed) {
    static const std::regex line(R"(^( *)(\S+) \[-?\d+,-?\d+ \d+x\d+\] ?(.*)$)");
    std::vector<Screen> screens;
    std::size_t under = std::string::npos;  // the depth of the class being read
    std::istringstream lines(printed);
    for (std::string text; std::getline(lines, text);) {
        std::smatch parts;
        if (!std::regex_match(text, parts, line)) {
            continue;
        }
        const std::size_t depth = parts[1].length();
        const std::string kind = parts[2];
        const std::string shown = parts[3];
        if (depth == 0 && kind == "CMainScene") {
            screens.emplace_back();
            under = std::string::npos;
        }
        if (screens.empty()) {
            continue;
        }
        if (depth <= under) {
            under = std::string::npos;
        }
        if (under == std::string::npos) {
            if (screens.size() <= kShown.size() && kind == kShown[screens.size() - 1].first) {
                under = depth;
            }
            continue;
        }
        const bool isText = kind.find("Label") != std::string::npos;
        const bool isItem =
            shown.starts_with("icon/") || shown.starts_with("ui/jinbi") || shown.starts_with("ui/xianshi");
        if (isText || isItem) {
            screens.back().push_back(shown);
        }
    }
    return screens;
}

// The text shown just after a picture, such as the number beside a currency's icon.
std::string besides(const Screen& screen, const std::string& picture) {
    const auto at = std::ranges::find(screen, picture);
    return at != screen.end() && at + 1 != screen.end() ? *(at + 1) : "";
}

std::string tourScript(const std::string& pictures) {
    std::ifstream file(TAVIK_TOUR);
    std::string script;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("shot build/tour/")) {
            line.replace(0, std::string_view("shot build/tour").size(), "shot " + pictures);
        }
        script += line + '\n';
    }
    return script;
}

class Tour : public Journey {};

TEST_F(Tour, ReachesEveryScreenAndANewLoginShowsWhatItsScreensShowed) {
    const TemporaryFolder temporary;
    const char* shots = std::getenv("TAVIK_SHOTS");
    std::istringstream tour(tourScript(shots ? std::string(shots) + "/tour" : temporary.path()));
    start({.server = SampleServerOptions{.veteran = true}});
    std::ostringstream printed;
    try {
        playScript(game(), tour, printed);
    } catch (const DriveError& error) {
        FAIL() << "the tour: " << error.what();
    }

    std::istringstream readout(kReadout);
    std::ostringstream trees;
    playScript(game(), readout, trees);
    const auto shown = readScreens(trees.str());
    ASSERT_EQ(shown.size(), kShown.size()) << trees.str();
    const Screen& town = shown.front();
    EXPECT_NE(besides(town, "ui/jinbi.png"), "");
    EXPECT_NE(besides(town, "ui/xianshi.png"), "");

    const auto again = readScreens(restartAndPlay("tap ui/startgame.png\n" + std::string(kReadout)));
    ASSERT_EQ(again.size(), kShown.size());
    EXPECT_EQ(besides(again.front(), "ui/jinbi.png"), besides(town, "ui/jinbi.png")) << "coins";
    EXPECT_EQ(besides(again.front(), "ui/xianshi.png"), besides(town, "ui/xianshi.png")) << "premium";
    for (std::size_t screen = 0; screen < kShown.size(); ++screen) {
        EXPECT_FALSE(shown[screen].empty()) << kShown[screen].second;
        EXPECT_EQ(again[screen], shown[screen]) << kShown[screen].second;
    }
}

}  // namespace
}  // namespace tavik
