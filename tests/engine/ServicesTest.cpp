#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TemporaryFolder.h"
#include "engine/Xml.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

TEST(Assets, FirstFolderWinsAndNoNameLeavesItsFolder) {
    const TemporaryFolder root;
    root.write("mod/a.txt", "mod");
    root.write("pack/a.txt", "pack");
    root.write("pack/b.txt", "pack");
    root.write("secret.txt", "secret");
    assets::setFolders({root / "mod", root / "pack"});

    EXPECT_EQ(assets::read("a.txt"), "mod");
    EXPECT_EQ(assets::read("b.txt"), "pack");
    EXPECT_FALSE(assets::find("../secret.txt"));
    EXPECT_FALSE(assets::find(root / "secret.txt"));
    EXPECT_TRUE(assets::misses().empty());
    EXPECT_FALSE(assets::read("c.txt"));
    EXPECT_EQ(assets::misses(), std::vector<std::string>{"c.txt"});
}

TEST(Xml, KeepsAttributeOrderAndTheEventsBeforeAnError) {
    struct : XmlHandler {
        std::string seen;
        void startElement(std::string_view name, const XmlAttributes& attributes) override {
            seen += name;
            for (const auto& attribute : attributes) {
                seen += attribute.name + attribute.value;
            }
        }
    } handler;

    EXPECT_FALSE(parseXml("<r><a z='1' b='2'/><broken", handler));
    EXPECT_EQ(handler.seen, "raz1b2");
}

TEST(Settings, SurviveARestartAndArePrivate) {
    const TemporaryFolder folder;
    Settings first;
    first.open(folder / "settings");
    first.setInteger("sound", -1);
    first.setString("account", "a=b%41\nend\n");
    ASSERT_TRUE(first.flush());

    Settings second;
    second.open(folder / "settings");
    EXPECT_EQ(second.getInteger("sound"), -1);
    EXPECT_EQ(second.getString("account"), "a=b%41\nend\n");
    EXPECT_EQ(second.getInteger("absent", 7), 7);
    EXPECT_EQ(fs::status(folder / "settings").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Settings, AFileCutShortIsSetAside) {
    const TemporaryFolder folder;
    folder.write("settings", "account=abc\npwd=12");
    Settings store;
    store.open(folder / "settings");
    store.flush();

    EXPECT_EQ(store.getString("pwd"), "");
    EXPECT_EQ(fs::file_size(folder / "settings.damaged"), 18u);
}

// What is written to the console while this lives.
class ConsoleLines {
public:
    ConsoleLines() {
        setLogSink([this](std::string_view line) { m_text.append(line) += '\n'; });
    }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;
    ~ConsoleLines() { setLogSink(nullptr); }

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Nothing in a file's place may hang a look-up or fill the memory: each is named once, with its path, and the next
// folder's copy is read.
TEST(Assets, WhatIsNoPlainFileOfSaneSizeGivesWayToTheNextFoldersCopy) {
    const TemporaryFolder root;
    root.write("pack/pipe.xml", "pack");
    root.write("pack/zero.xml", "pack");
    root.write("pack/huge.xml", "pack");
    fs::create_directories(root / "mod");
    ASSERT_EQ(mkfifo((root / "mod/pipe.xml").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", root / "mod/zero.xml");
    std::ofstream(root / "mod/huge.xml").close();
    fs::resize_file(root / "mod/huge.xml", std::uintmax_t{1} << 40);  // sparse: nothing is written
    assets::setFolders({root / "mod", root / "pack"});
    const ConsoleLines console;

    for (int time = 0; time < 2; ++time) {
        for (const char* name : {"pipe.xml", "zero.xml", "huge.xml"}) {
            EXPECT_EQ(assets::read(name), "pack") << name;
        }
    }
    EXPECT_EQ(console.text(), "damaged file " + root / "mod/pipe.xml" + ": is not a plain file\n" + "damaged file " +
                                  root / "mod/zero.xml" + ": is not a plain file\n" + "damaged file " +
                                  root / "mod/huge.xml" + ": is larger than 64 MB\n");
    EXPECT_TRUE(assets::misses().empty());
}

// Runs `body` in a child process that has given up root, for a file that root could read all the same.
void withoutRoot(const std::string& folder, const std::function<void()>& body) {
    if (geteuid() != 0) {
        return body();
    }
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 ? (body(), 0) : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct Spoiling {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    bool unreadable = false;
};

void PrintTo(const Spoiling& spoiling, std::ostream* out) {
    *out << spoiling.name;
}

// None of these may hang the start or fill the memory; each is named and set aside, and a fresh store takes its
// place.
class SettingsInPlaceOf : public testing::TestWithParam<Spoiling> {};

TEST_P(SettingsInPlaceOf, IsSetAsideWithALineThatNamesIt) {
    const TemporaryFolder folder;
    const std::string path = folder / "settings";
    GetParam().spoil(path);
    const auto kind = fs::symlink_status(path).type();

    const auto run =
        GetParam().unreadable ? withoutRoot : [](const std::string&, const std::function<void()>& body) { body(); };
    run(folder.path(), [&] {
        const ConsoleLines console;
        Settings store;
        store.open(path);
        store.setInteger("sound", 1);
        const bool saved = store.flush();
        // A child's console is its own: what matters goes in files.
        std::ofstream(folder / "console") << console.text();
        std::ofstream(folder / "saved") << saved;
    });

    std::ifstream console(folder / "console");
    const std::string line{std::istreambuf_iterator<char>(console), {}};
    EXPECT_NE(line.find(path), std::string::npos) << line;
    EXPECT_NE(line.find("set aside as " + path + ".damaged"), std::string::npos) << line;
    EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), kind);
    Settings again;
    again.open(path);
    EXPECT_EQ(again.getInteger("sound"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsInPlaceOf,
    testing::Values(Spoiling{"NamedPipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
                    Spoiling{"LinkToAnEndlessDevice",
                             [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
                    Spoiling{"Folder", [](const std::string& path) { fs::create_directory(path); }},
                    Spoiling{"Unreadable",
                             [](const std::string& path) {
                                 std::ofstream(path) << "sound=0\nend\n";
                                 fs::permissions(path, fs::perms::none);
                             },
                             true},
                    Spoiling{"LinkToItself", [](const std::string& path) { fs::create_symlink(path, path); }},
                    Spoiling{"TooLarge",
                             [](const std::string& path) {
                                 std::ofstream(path) << "a=" << std::string(std::size_t{8} << 20, 'a') << "\nend\n";
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, WhenNothingCanBeSetAsideItRunsOnDefaultsAndSaysItWillNotSave) {
    const TemporaryFolder folder;
    const std::string path = folder / "settings";
    folder.write("settings", "sound=1\npwd=12");
    folder.write("settings.damaged/earlier", "sound=0\nend\n");
    const ConsoleLines console;
    Settings store;
    store.open(path);
    store.setInteger("sound", 0);
    Settings another;  // another store of the same file is not told again
    another.open(path);

    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(another.flush());
    EXPECT_NE(console.text().find("damaged file " + path + ", and cannot be set aside as " + path + ".damaged"),
              std::string::npos)
        << console.text();
    EXPECT_EQ(std::ranges::count(console.text(), '\n'), 1) << console.text();
    EXPECT_NE(console.text().find("will not be saved"), std::string::npos);
    EXPECT_EQ(console.text().find(": set aside"), std::string::npos);
    EXPECT_EQ(fs::file_size(path), 14u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

// Saves a higher count, with a filler to match, again and again until it is killed.
[[noreturn]] void saveForEver(const std::string& path) {
    Settings store;
    store.open(path);
    for (int count = store.getInteger("count");;) {
        ++count;
        store.setInteger("count", count);
        store.setString("filler", std::string(1 << 16, static_cast<char>('a' + count % 26)));
        store.flush();
    }
}

TEST(Settings, AKillInMidWriteLeavesTheOldValuesOrTheNew) {
    constexpr int kKills = 30;
    const TemporaryFolder folder;
    const std::string path = folder / "settings";
    Settings first;
    first.open(path);
    first.setString("account", "mei@tavik");
    ASSERT_TRUE(first.flush());

    const auto until = [](const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
        }
        return true;
    };
    const auto savedCount = [&] {
        Settings store;
        store.open(path);
        return store.getInteger("count");
    };
    // A write is under way while its temporary file is there.
    const auto writing = [&] { return std::distance(fs::directory_iterator(folder.path()), {}) > 1; };

    int count = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            saveForEver(path);
        }
        const bool caught = until([&] { return savedCount() > count; }) && until(writing);
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(caught) << "the writer made no progress";

        Settings next;
        next.open(path);
        EXPECT_EQ(next.getString("account"), "mei@tavik");
        EXPECT_GT(next.getInteger("count"), count);
        count = next.getInteger("count");
        EXPECT_EQ(next.getString("filler"), std::string(1 << 16, static_cast<char>('a' + count % 26)));
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            ASSERT_NE(entry.path().extension(), ".damaged");
            if (entry.path() != path) {
                fs::remove(entry);
            }
        }
    }
}

}  // namespace
}  // namespace tavik
