// The star tree: every stage won brings a star, and stars and coins train the leading role's three values in turn.

#include "server/Feature.h"

namespace tavik::server {
namespace {

// Keeps for each role how many stars it has earned and spent, how many trainings it has had and
// what they added up to. Events of won stages raise the earned stars, and a training spends some
// of them together with coins. Nothing stores the next step: its stat, gain and price are worked
// out from the number of trainings whenever they are needed. The sum of the gains is added to a
// card's values when that card is the leading role.
constexpr std::size_t kTextWidth = 64;
constexpr int kVeteranStars = 90;
constexpr int kMostStarsNeeded = 30;

struct StarTree {
    static constexpr auto kName = "starTree";
    int earned = 0;
    int spent = 0;
    int trainings = 0;
    Values gained{};

    void fields(Fields& f) { f("earned", earned)("spent", spent)("trainings", trainings)("gained", gained); }
};

struct Training {
    Stat stat;
    int gain;
    int stars;
    int coins;
};

// Each round of three gives and costs more than the one before.
Training nextTraining(const StarTree& tree) {
    // With 4 trainings done, 4 % 3 = 1 picks Defence and 4 / 3 + 1 gives round 2, so the next one
    // brings 2 * 4 = 8 for 4 stars and 2000 coins. The stars stop rising at 30, in round 28, while
    // gain and coins go on.
    constexpr std::array kRound{std::pair{Stat::Attack, 4}, std::pair{Stat::Defence, 2}, std::pair{Stat::Life, 15}};
    const auto [stat, step] = kRound.at(tree.trainings % kRound.size());
    const int round = tree.trainings / static_cast<int>(kRound.size()) + 1;
    return {stat, step * (round + 2), std::min(round + 2, kMostStarsNeeded), 1000 * round};
}

void sendTree(Call& call) {
    const Role& role = call.role();
    const StarTree& tree = role.state<StarTree>();
    const Training next = nextTraining(tree);
    const int key = leadingRoleKey(role);
    const Card& card = itemAt(role.cards, key);
    const int stars = tree.earned - tree.spent;

    CPackage& out = call.reply(Reply::StarTree);
    out.u16(card.id).u16(key).u8(card.stage).u32(stars).u32(tree.earned);
    // Gain and stat share one number: a gain of 12 goes out as 120 plus the stat, which stays
    // readable as the last digit only while its value is below 10.
    out.u32(next.gain * 10 + static_cast<int>(next.stat)).u32(next.stars).u32(next.coins).u32(tree.trainings);
    out.u32(tree.gained.attack).u32(tree.gained.defence).u32(tree.gained.life);
    out.text(stars >= next.stars ? "Touch the dark star to light it" : "Win stages to earn more stars", kTextWidth);
}

void train(Call& call) {
    Role& role = call.role();
    StarTree& tree = role.state<StarTree>();
    // Taken before trainings goes up, so that the price paid and the gain added belong to the same
    // step.
    const Training next = nextTraining(tree);
    require(tree.earned - tree.spent >= next.stars, "Not enough stars.");
    spendCoins(role, next.coins);
    tree.spent += next.stars;
    ++tree.trainings;
    tree.gained[next.stat] += next.gain;
    announce(role, {EventKind::StarTreeTrained});
    sendTree(call);
}

void earnStars(Role& role, const Event& event) {
    if (event.kind == EventKind::StageWon || event.kind == EventKind::EliteStageWon) {
        role.state<StarTree>().earned += event.count;
    }
}

void addGains(const Role& role, const Card& card, Values& values) {
    if (isLeadingRole(card.id)) {
        values += role.state<StarTree>().gained;
    }
}

const Feature kStarTree([](Registry& on) {
    on.request(Request::StarTree, "", sendTree);
    on.request(Request::TrainStarTree, "", train);
    on.event(earnStars);
    on.cardValues(addGains);
    on.veteran([](Role& role) { role.state<StarTree>().earned = kVeteranStars; });
});

}  // namespace
}  // namespace tavik::server
