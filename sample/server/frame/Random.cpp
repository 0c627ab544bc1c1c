/*
 * Draws every number from one generator shared by the whole program, so the order of calls decides
 * each result.
 */
#include "server/frame/Random.h"

#include "engine/Random.h"

namespace tavik::server {
namespace {

Random generator(0);

}  // namespace

void seedRandom(unsigned seed) {
    generator = Random(seed);
}

int randomInt(int lowest, int highest) {
    return lowest + generator.below(highest - lowest + 1);
}

bool chance(int percent) {
    return generator.below(100) < percent;
}

}  // namespace tavik::server
