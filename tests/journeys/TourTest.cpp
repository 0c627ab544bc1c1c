// The tour of every screen, and what a new login shows after it.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fnmatch.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "drive/Layout.h"
#include "drive/Script.h"
#include "drive/Stage.h"
#include "engine/Label.h"
#include "lineup/CardShow.h"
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

// The tour in pieces, each ending with the shot of one screen.
std::vector<std::string> tourScript(const std::string& pictures) {
    std::ifstream file(TAVIK_TOUR);
    std::vector<std::string> pieces(1);
    for (std::string line; std::getline(file, line);) {
        const bool shot = line.starts_with("shot build/tour/");
        if (shot) {
            line.replace(0, std::string_view("shot build/tour").size(), "shot " + pictures);
        }
        pieces.back() += line + '\n';
        if (shot) {
            pieces.emplace_back();
        }
    }
    return pieces;
}

// At 960 x 640 a player reads nothing smaller.
constexpr float kSmallestLegible = 14;

// A card view is drawn at the scale its screen gives it, and its texts with it.
bool onCardView(const Node& node) {
    for (const Node* outer = &node; outer; outer = outer->getParent()) {
        if (dynamic_cast<const CCardShow*>(outer)) {
            return true;
        }
    }
    return false;
}

// The texts on the screen that are drawn too small to read, with the size they are drawn at.
std::vector<std::string> illegibleTexts() {
    std::vector<std::string> found;
    for (Node* node : stage::findAll("Label")) {
        const auto* words = dynamic_cast<const Label*>(node);
        if (!words || words->describe().empty() || words->getOpacity() == 0 || onCardView(*words)) {
            continue;
        }
        float size = words->getStyle().size;
        for (const Node* outer = words; outer; outer = outer->getParent()) {
            size *= outer->getScaleY();
        }
        if (size < kSmallestLegible - 0.05f) {
            found.push_back(fmt::format("\"{}\" at {:.1f} px", words->describe(), size));
        }
    }
    return found;
}

// The texts of the tour that stay hidden, cut, drawn over another text, off their panel or touching the text after
// them on their line, each with its reason: a finding that is not here fails the tour, and so does a row that no
// longer finds anything. One row a finding: the shot, the kind, the text and the other party as the finding names
// them; "*" in any of them matches anything.
struct KeptFinding {
    const char* shot;
    const char* kind;
    const char* text;
    const char* other;
    const char* reason;
};

const std::vector<KeptFinding> kKeptFindings{
#include "TourLayoutKept.inc"
};

struct ShotFinding {
    std::string shot;
    stage::LayoutFinding finding;
};

bool matches(const char* pattern, const std::string& value) {
    return fnmatch(pattern, value.c_str(), FNM_NOESCAPE) == 0;
}

bool keeps(const KeptFinding& row, const ShotFinding& found) {
    return matches(row.shot, found.shot) && matches(row.kind, stage::faultName(found.finding.fault)) &&
           matches(row.text, found.finding.text) && matches(row.other, found.finding.other);
}

std::string describe(const ShotFinding& found) {
    return found.shot + ": " + stage::describe(found.finding);
}

// What the layout check found that the table does not keep, and the rows that found nothing.
void expectOnlyKeptFindings(const std::vector<ShotFinding>& findings) {
    std::vector<std::string> unexplained;
    std::vector<bool> used(kKeptFindings.size());
    for (const ShotFinding& found : findings) {
        const auto row = std::ranges::find_if(kKeptFindings, [&](const auto& kept) { return keeps(kept, found); });
        if (row == kKeptFindings.end()) {
            unexplained.push_back(describe(found));
        } else {
            used[row - kKeptFindings.begin()] = true;
        }
    }
    std::vector<std::string> stale;
    for (std::size_t row = 0; row < kKeptFindings.size(); ++row) {
        if (!used[row]) {
            const KeptFinding& kept = kKeptFindings[row];
            stale.push_back(fmt::format("{}: {} \"{}\" {}", kept.shot, kept.kind, kept.text, kept.other));
        }
    }
    EXPECT_THAT(unexplained, testing::IsEmpty()) << "texts hidden, cut, over another text or off their panel";
    EXPECT_THAT(stale, testing::IsEmpty()) << "kept findings that no longer occur";
}

// With TAVIK_LAYOUT=FILE, every finding of the tour is written there, one a line, grouped by screen, with the count
// of each kind. A finding made more than once on a screen is one line.
void writeFindings(const std::vector<ShotFinding>& findings) {
    const char* path = std::getenv("TAVIK_LAYOUT");
    if (!path) {
        return;
    }
    std::ofstream file(path);
    std::map<std::string, int> byKind;
    std::size_t total = 0;
    for (auto found = findings.begin(); found != findings.end();) {
        if (found == findings.begin() || found->shot != (found - 1)->shot) {
            file << found->shot << '\n';
        }
        const auto same = std::find_if(found, findings.end(), [&](const ShotFinding& next) {
            return next.shot != found->shot || next.finding != found->finding;
        });
        const auto times = same - found;
        file << "  " << stage::describe(found->finding) << (times > 1 ? fmt::format(" (x{})", times) : "") << '\n';
        ++byKind[stage::faultName(found->finding.fault)];
        ++total;
        found = same;
    }
    file << '\n' << total << " findings:";
    for (const auto& [kind, count] : byKind) {
        file << ' ' << kind << ' ' << count;
    }
    file << '\n';
}

class Tour : public Journey {};

TEST_F(Tour, ReachesEveryScreenAndANewLoginShowsWhatItsScreensShowed) {
    const TemporaryFolder temporary;
    const char* shots = std::getenv("TAVIK_SHOTS");
    start({.server = SampleServerOptions{.veteran = true}});
    std::ostringstream printed;
    std::vector<std::string> illegible;
    std::vector<ShotFinding> findings;
    for (const std::string& piece : tourScript(shots ? std::string(shots) + "/tour" : temporary.path())) {
        std::istringstream lines(piece);
        try {
            playScript(game(), lines, printed);
        } catch (const DriveError& error) {
            FAIL() << "the tour: " << error.what();
        }
        if (const std::size_t shot = piece.rfind("shot "); shot != std::string::npos) {
            const std::string path = piece.substr(shot, piece.find('\n', shot) - shot);
            const std::string screen = path.substr(path.rfind('/') + 1);
            for (const std::string& words : illegibleTexts()) {
                illegible.push_back(screen + ": " + words);
            }
            for (stage::LayoutFinding& finding : stage::layoutFindings()) {
                findings.push_back({screen, std::move(finding)});
            }
        }
    }
    EXPECT_THAT(illegible, testing::IsEmpty());
    writeFindings(findings);
    expectOnlyKeptFindings(findings);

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
