#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "drive/ChildProcess.h"
#include "drive/Driver.h"

namespace tavik {

// A second player on a driver's sample server: the whole game in a tavik-drive process, with a user folder of its own.
// Its clock runs only while it plays, as fast as it can, and is held for the server's replies and pushes.
//
//   Guest mei(game(), "Mei");
//   mei.play("tap talk.png\nuntil Hello");
class Guest {
public:
    // Prepares a role of that name and logs it in, up to the town. The server's kPlayer stays who it was.
    Guest(Driver& host, std::string_view name);

    int roleId() const { return m_roleId; }
    // Plays script lines and gives what they printed. Throws a DriveError when one fails.
    std::string play(const std::string& script);

private:
    std::string playLine(const std::string& line);

    SampleServer& m_server;
    TemporaryFolder m_folder;
    ChildProcess m_process;
    int m_roleId = 0;
};

// The guest's own side: plays each line that arrives, and reports back.
void playAsGuest(DriverOptions options, std::istream& in, std::ostream& out);

}  // namespace tavik
