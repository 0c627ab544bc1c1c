#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavik {

class CPackage;

inline constexpr std::size_t kLootItemWidth = 50;

/// What another player did. Only an attack has an outcome, and only a ransom a count.
enum class LootKind : std::uint8_t { Attacked = 1, Plundered, Missed, Ransom };
enum class LootOutcome : std::uint8_t { ChipLost, ChipKept, Repelled };

struct LOOTMESSAGE {
    int level = 0;
    int hoursAgo = 0;
    LootKind kind{};
    std::string name;
    LootOutcome outcome{};
    std::uint32_t count = 0;
    std::string item;
};

struct MAILDATA {
    std::string title;
    std::string body;
    std::string date;
    std::string key;  ///< Empty once the mail has been collected.
};

/// The plunder messages and the mail. Each complete list also redraws their window.
class CMessageData {
public:
    void receiveMessage(CPackage& in);
    /// Appends a page, and asks for the next one if there is one.
    void receiveMail(CPackage& in);

    const std::vector<LOOTMESSAGE>& getLootMessageList() const { return m_messages; }
    std::vector<MAILDATA>& getMailDataList() { return m_mails; }
    void deleteSpaceByMessage() { m_messages.clear(); }
    void deleteSpaceByMail() { m_mails.clear(); }

private:
    std::vector<LOOTMESSAGE> m_messages;
    std::vector<MAILDATA> m_mails;
};

}  // namespace tavik
