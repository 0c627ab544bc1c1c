#pragma once

#include <iosfwd>

namespace tavik {

class Driver;

// Plays the lines of a script; `tree` and `layout` print to `out`. Throws a DriveError that names the line that failed.
void playScript(Driver& driver, std::istream& script, std::ostream& out);

inline constexpr const char* kScriptHelp = R"(Script lines (# starts a comment):
  wait SECONDS                  let game time pass
  until NAME                    run until a visible node has that class, picture or text
  tap X Y | tap NAME            touch, in design points from the bottom left
  drag X1 Y1 X2 Y2
  type TEXT
  key back|menu|enter|backspace
  tree                          print each visible node
  layout                        print each text that is hidden, cut, drawn over another text or off its panel
  shot FILE.png                 draw the frame and save it
In a NAME, * matches anything, @KEY is the text of a key, and a final #2 picks the second match.
Once the game has ended, each line fails the run.)";

}  // namespace tavik
