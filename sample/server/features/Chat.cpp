// The world chat and the system's ticker.

#include "server/features/Chat.h"

#include "server/Feature.h"
#include "social/ChatRules.h"

namespace tavik::server {
namespace {

// As many as the client keeps.
constexpr std::size_t kWorldLines = 12;
constexpr std::size_t kSystemLines = 5;

// One message, in the form in which it is both kept and sent.
struct Line {
    // The sender's VIP level, or the TickerKind of a system message.
    int mark = 0;
    std::string sender{};
    std::string text{};
    // The moment it was said. Clients get its age instead, worked out when the line is written.
    Time time = 0;

    void fields(Fields& f) { f("mark", mark)("sender", sender)("text", text)("time", time); }
};

// The oldest first.
struct ChatHistory {
    static constexpr auto kName = "chat";

    std::vector<Line> world;
    std::vector<Line> system;

    void fields(Fields& f) { f("world", world)("system", system); }
};

// Belongs to a session and starts switched off, so nobody gets pushed lines before enterChat.
struct Listening {
    bool on = false;
};

// A zero byte opens and closes the block, even when there are no lines. History and single new
// lines share this layout.
void writeLines(CPackage& out, ChatChannel channel, const std::vector<Line>& lines) {
    out.u8(0);
    for (const Line& line : lines) {
        out.u8(channel).u8(line.mark).text(line.sender, kNameWidth).text(line.text, kLongTextWidth);
        // The age in minutes: a line from two days ago is sent as 2,880.
        out.u32((now() - line.time) / kMinute);
    }
    out.u8(0);
}

// Each call adds one line, so dropping one is enough to stay within the limit. With twelve kept,
// the thirteenth pushes out the first.
void keep(std::vector<Line>& lines, const Line& line, std::size_t most) {
    lines.push_back(line);
    if (lines.size() > most) {
        lines.erase(lines.begin());
    }
}

void pushLine(const std::vector<int>& listeners, ChatChannel channel, const Line& line) {
    for (const int id : listeners) {
        writeLines(push(id, Reply::Chat), channel, {line});
    }
}

// Starts from the roles that are online, as each id is then used to look up a session.
std::vector<int> worldListeners() {
    std::vector<int> ids = onlineRoles();
    std::erase_if(ids, [](int id) { return !sessionOf(id)->state<Listening>().on; });
    return ids;
}

Line lineOf(const Role& role, const std::string& words) {
    return {role.vipLevel, role.name, words, now()};
}

// The text is the kind's number and the item's id with a semicolon between them, so a kind
// numbered 2 and id 1244 would give "2;1244".
Line gainLine(const std::string& who, ItemKind kind, int id) {
    const std::string item = std::to_string(static_cast<int>(kind)) + ';' + std::to_string(id);
    return {static_cast<int>(TickerKind::ItemGained), who, item, now()};
}

void sayToWorld(Call& call) {
    require(call.in.read<ChatChannel>() == ChatChannel::World, "Nobody can hear you there.");
    const std::string words = call.text(kLongTextWidth);
    // Empty words are not kept. say makes the same check for itself, so it can be called either
    // way.
    if (!words.empty()) {
        keep(worldState<ChatHistory>().world, lineOf(call.role(), words), kWorldLines);
    }
    say(call, ChatChannel::World, words, worldListeners());
}

void announceRareCard(Role& role, const Event& event) {
    // The event's subject is the id of the drawn card. Lower qualities pass without a line.
    if (event.kind == EventKind::CardDrawn && cardRow(event.subject).quality >= kQualityPurple) {
        const Line line = gainLine(role.name, ItemKind::Card, event.subject);
        // Kept as well as pushed, so those who open the chat later still find it.
        keep(worldState<ChatHistory>().system, line, kSystemLines);
        pushLine(worldListeners(), ChatChannel::System, line);
    }
}

void startConversation() {
    constexpr int kCloudDragon = 1244;
    // Talk that is already there is left alone, and the system's lines with it. Only an empty
    // world chat gets the opening lines.
    if (!readWorldState<ChatHistory>().world.empty()) {
        return;
    }
    ChatHistory& history = worldState<ChatHistory>();
    // Written from the oldest to the newest, the order in which keep drops lines from the front.
    history.world = {
        {0, "Sparrow", "Hello! Which way is Willow Ford?", now() - 2 * kDay},
        {1, "Old Gourd", "Follow the lanterns, little one.", now() - kDay},
        {3, "Inkstone", "Heroes who share a fate fight better side by side. Check your line-up.", now() - 5 * kHour},
        {2, "Tiger Lily", "Who keeps plundering my shards?", now() - kHour},
        {5, "Sky Monk", "Looking for two more for a team dungeon.", now() - 12 * kMinute},
    };
    history.system = {
        gainLine("Lady Heron", ItemKind::Card, kCloudDragon),
        {static_cast<int>(TickerKind::Text), "", "Welcome to Tavik, Lanternbearer!", now()},
    };
}

// enterChat and leaveChat are defined below, outside the unnamed namespace, so that code including
// the header can call them too.
const Feature kChat([](Registry& on) {
    on.request(Request::EnterChat, "", enterChat);
    on.request(Request::LeaveChat, "", leaveChat);
    on.request(Request::Say, "u8 s128", sayToWorld);
    on.event(announceRareCard);
    on.start(startConversation);
});

}  // namespace

// Both lists together would not fit into one reply.
void enterChat(Call& call) {
    const ChatHistory& history = readWorldState<ChatHistory>();
    // From here on worldListeners counts this session in, until leaveChat.
    call.session.state<Listening>().on = true;
    writeLines(call.reply(Reply::Chat), ChatChannel::World, history.world);
    writeLines(call.reply(Reply::Chat), ChatChannel::System, history.system);
}

void leaveChat(Call& call) {
    call.session.state<Listening>().on = false;
}

// Sends to whichever listeners the caller picks and stores nothing: keeping a history is up to the
// caller, as sayToWorld does. Empty words reach nobody and raise no event.
void say(Call& call, ChatChannel channel, const std::string& words, const std::vector<int>& listeners) {
    if (!words.empty()) {
        pushLine(listeners, channel, lineOf(call.role(), words));
        announce(call.role(), {EventKind::ChatSent});
    }
}

}  // namespace tavik::server
