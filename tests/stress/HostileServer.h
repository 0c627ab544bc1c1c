#pragma once

#include <vector>

#include "drive/Driver.h"
#include "stress/RestlessPlayer.h"

namespace tavik {

// Hands the game spoilt replies, and lets a restless player act on what they leave on the screen.
class HostileServer {
public:
    using Bytes = SampleServer::Bytes;

    HostileServer(Driver& game, std::uint32_t seed) : m_game(game), m_player(game, seed), m_random(seed) {}

    void deliver(const Bytes& message);
    // The reply with a few bytes changed, but not its id.
    Bytes mutated(Bytes reply);
    // Noise under an id: endless lists, or small numbers that pass for real ones.
    Bytes invented(int id);

    int delivered() const { return m_delivered; }

private:
    Driver& m_game;
    RestlessPlayer m_player;
    Random m_random;
    int m_delivered = 0;
};

// Every id that the game has a name for, and those between them.
std::vector<int> replyIds();

// The two passes of tools/hostile-server.sh, which play the ordinary journeys. With TAVIK_RECORD=FILE a journey adds
// the replies that it sees to that file. With TAVIK_HOSTILE="ID COUNT FILE [ROUND]" it stops at the first reply of that
// id, on the screen that asked for it, takes that many spoilt forms of it and of the file's replies, and ends the
// process. Each round spoils them in other ways.
void joinHostileRun(Driver& game);

}  // namespace tavik
