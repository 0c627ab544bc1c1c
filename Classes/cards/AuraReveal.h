#pragma once

#include <functional>
#include <string_view>

namespace tavik {

class Node;

inline constexpr std::string_view kRevealSound = "hechengkapai.mp3";

// The opening of a card's unveiling: auras pulse and turn over a full-screen backdrop. After 2.2 s `reveal` is given
// the turning aura, which may be null.
void playAuraReveal(Node* layer, std::function<void(Node* aura)> reveal);

}  // namespace tavik
