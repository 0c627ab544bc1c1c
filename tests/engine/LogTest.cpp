/*
 * Checks that text from outside reaches the console with its control characters and invalid UTF-8
 * spelt out as escapes. The first test compares the escaping function with a table of inputs, then
 * sends the same texts through the log into a sink that collects lines. The second runs two built
 * programs through a shell and searches their combined output for the escaped and the raw bytes.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iomanip>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/Assets.h"

namespace tavik {
namespace {

TEST(Console, ControlCharactersAndWhatIsNotUtf8AreEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain, 数据 and 🃏", "plain, 数据 and 🃏"},
        {"\x1b[2Jgone", "\\x1b[2Jgone"},
        {"back\rover\tand\x7f", "back\\x0dover\\x09and\\x7f"},
        {std::string("nul\0in", 6), "nul\\x00in"},
        {"\xC2\x9B"
         "31m and \xC2\x85",
         "\\u009b31m and \\u0085"},
        {"\xC2\xA0 is a space", "\xC2\xA0 is a space"},
        {"\xFF\xFE", "\\xff\\xfe"},
        {"cut \xE6\x95", "cut \\xe6\\x95"},
        {"cut \xE6\x95 before 数据", "cut \\xe6\\x95 before 数据"},
        {"overlong \xC0\xAF", "overlong \\xc0\\xaf"},
        {"surrogate \xED\xA0\x80", "surrogate \\xed\\xa0\\x80"},
        {"past U+10FFFF \xF4\x90\x80\x80", "past U+10FFFF \\xf4\\x90\\x80\\x80"},
        {"a lone \x80 follower, then 🃏", "a lone \\x80 follower, then 🃏"},
    };
    std::vector<std::string> console;
    setLogSink([&console](std::string_view line) { console.emplace_back(line); });
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(escapedForConsole(text), shown) << testing::PrintToString(text);
        logLine("a name: ", text);
        EXPECT_EQ(console.back(), "a name: " + shown) << testing::PrintToString(text);
    }

    // The game's own line breaks stay; those of a text from outside do not.
    logLine("\n *** count = ", 3, "\n");
    logLine("missing picture \"", outside("a\nforged line"), "\"");
    // The sink refers to the local vector, so it is taken out before that vector ends.
    setLogSink(nullptr);
    EXPECT_EQ(console.at(console.size() - 2), "\n *** count = 3\n");
    EXPECT_EQ(console.back(), "missing picture \"a\\x0aforged line\"");
}

// The game's and the driver's refusal of their own command line name what they were given, escaped like any other
// text from outside.
TEST(Console, TheProgramsNameABadArgumentOnTheirCommandLineEscaped) {
    const std::string named = "/no\x1b[31mwhere\xff";
    for (const auto& [program, option] :
         std::initializer_list<std::pair<const char*, const char*>>{{"tavik", "--assets "}, {"tavik-drive", ""}}) {
        std::ostringstream command;
        command << std::quoted(assets::programFolder() + "/" + program) << " " << option << std::quoted(named)
                << " 2>&1";
        const std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.str().c_str(), "r"), pclose);
        ASSERT_TRUE(run);
        std::string said;
        // An int keeps the byte 0xff, read as 255, apart from EOF; a char could end the loop at a
        // byte under test.
        for (int c = 0; (c = std::fgetc(run.get())) != EOF;) {
            said += static_cast<char>(c);
        }
        EXPECT_NE(said.find("/no\\x1b[31mwhere\\xff"), std::string::npos) << program << ": " << said;
        EXPECT_EQ(said.find_first_of("\x1b\xff"), std::string::npos) << program << ": " << said;
    }
}

}  // namespace
}  // namespace tavik
