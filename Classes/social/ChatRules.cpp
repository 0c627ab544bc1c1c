/*
 * Words the ages, channels and input limits that chats show, and reads the item out of a system
 * message. Ages are cut down to whole units, not rounded.
 */
#include "social/ChatRules.h"

#include <charconv>

#include "core/Text.h"

namespace tavik {
namespace {

constexpr std::uint32_t kMinutesPerHour = 60;
constexpr std::uint32_t kHoursPerDay = 24;

// Stops at the first character that is no digit. Without digits, or with a number too large for
// the type, the result stays 0.
template <class Number>
Number leadingNumber(std::string_view digits) {
    Number number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

std::string ageByHours(std::uint32_t hours) {
    if (hours >= kHoursPerDay) {
        return format("MESSAGE_3", hours / kHoursPerDay);
    }
    return format(hours == 0 ? "MESSAGE_1" : "MESSAGE_2", hours);
}

std::string ageByMinutes(std::uint32_t minutes) {
    if (minutes > 0 && minutes < kMinutesPerHour) {
        return format("MESSAGE_5", minutes);
    }
    // Also takes 0 minutes, which gives "just now". 150 minutes become 2 hours, and 1500 become 25
    // hours, so 1 day.
    return ageByHours(minutes / kMinutesPerHour);
}

std::string channelName(ChatChannel channel) {
    return text(strFormat("CHANNEL%d", channel));
}

std::string channelTag(ChatChannel channel) {
    return "[" + channelName(channel) + text("CHANNEL_LABEL") + "]";
}

std::string withLimit(std::string hint, int limit) {
    // Counted in bytes, so the translated hint must have its two digits exactly there.
    constexpr std::size_t kLimitAt = 27;
    constexpr std::size_t kDigits = 2;
    if (hint.size() >= kLimitAt + kDigits) {
        hint.replace(kLimitAt, kDigits, std::to_string(limit));
    }
    return hint;
}

AnnouncedItem announcedItem(std::string_view message) {
    const std::size_t mark = message.find(';');
    return {.kind = ItemKind{leadingNumber<std::uint8_t>(message)},
            .id = mark == message.npos ? 0 : leadingNumber<int>(message.substr(mark + 1))};
}

}  // namespace tavik
