#pragma once

#include <iterator>
#include <utility>

// The game's luck, repeatable by --seed. Not for secrets.
namespace tavik::server {

void seedRandom(unsigned seed);

// Both ends included.
int randomInt(int lowest, int highest);
bool chance(int percent);

// One element of a container that is not empty.
template <class Container>
const auto& pick(const Container& elements) {
    return *std::next(std::begin(elements), randomInt(0, static_cast<int>(std::size(elements)) - 1));
}

template <class Container>
void shuffle(Container& elements) {
    for (std::size_t left = std::size(elements); left > 1; --left) {
        std::swap(elements[left - 1], elements[static_cast<std::size_t>(randomInt(0, static_cast<int>(left) - 1))]);
    }
}

}  // namespace tavik::server
