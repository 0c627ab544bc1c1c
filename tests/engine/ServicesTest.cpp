/*
 * Checks how asset look-up, the XML reader and the settings store treat real files, above all
 * damaged, hostile or unwritable ones. Each file test works in a temporary folder. The settings
 * tests write through one store and open a second on the same path, so that only what reached the
 * disk can pass between them. Console output is caught through the log sink and searched for the
 * messages. Where a test needs lost rights or a sudden death, it forks a child and judges the
 * files that child left behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/SystemMessage.h"
#include "engine/TemporaryFolder.h"
#include "engine/Xml.h"
#include "support/TightFolder.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

TEST(Assets, FirstFolderWinsAndNoNameLeavesItsFolder) {
    const TemporaryFolder root;
    root.write("mod/a.txt", "mod");
    root.write("pack/a.txt", "pack");
    root.write("pack/b.txt", "pack");
    root.write("secret.txt", "secret");
    // The order of this list is the order of search: a.txt exists in both folders and comes from
    // mod, while b.txt falls through to pack.
    assets::setFolders({root / "mod", root / "pack"});

    EXPECT_EQ(assets::read("a.txt"), "mod");
    EXPECT_EQ(assets::read("b.txt"), "pack");
    EXPECT_FALSE(assets::find("../secret.txt"));
    EXPECT_FALSE(assets::find(root / "secret.txt"));
    // Neither the two refused names nor b.txt, which only the first folder lacks, counts as a
    // miss. A name goes on the list when it was allowed and no folder had it.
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
    // The string joins r, a, z1 and b2 in the order of the events. The attributes keep the order
    // of the text, z before b, and the unfinished last tag raises no event.
    EXPECT_EQ(handler.seen, "raz1b2");
}

TEST(Settings, SurviveARestartAndArePrivate) {
    const TemporaryFolder folder;
    Settings first;
    first.open(folder / "settings");
    first.setInteger("sound", -1);
    // The value holds the characters the file format itself uses: the equals sign after a key, the
    // line break after a value, and a line reading "end", which closes a file. A percent sign
    // followed by two digits must come back unchanged too.
    first.setString("account", "a=b%41\nend\n");
    ASSERT_TRUE(first.flush());

    // The first store is still open, so these values can come only from the file it flushed.
    Settings second;
    second.open(folder / "settings");
    EXPECT_EQ(second.getInteger("sound"), -1);
    EXPECT_EQ(second.getString("account"), "a=b%41\nend\n");
    EXPECT_EQ(second.getInteger("absent", 7), 7);
    EXPECT_EQ(fs::status(folder / "settings").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Of a damaged file every sound line is kept and written back whole at once; the damaged bytes are set aside.
TEST(Settings, ADamagedFileKeepsEverySoundLine) {
    struct Damage {
        const char* bytes;
        std::map<std::string, std::string> kept;
    };
    // A file counts as whole only if it closes with "end" and a line break. A value cut short,
    // such as "ab:", is kept as it stands, because its line still has a key and an equals sign;
    // "sign" has none and yields nothing.
    const Damage damages[] = {
        {"signIn=0123\ndevice=ab:cd\n", {{"signIn", "0123"}, {"device", "ab:cd"}}},     // lost its closing line
        {"signIn=0123\ndevice=ab:", {{"signIn", "0123"}, {"device", "ab:"}}},           // cut in a line
        {"device=ab:cd\nsignIn=0123\nend", {{"signIn", "0123"}, {"device", "ab:cd"}}},  // lost its last line break
        {"signIn=0123\n\x01\x02\ndevice=ab:cd\nend\n", {{"signIn", "0123"}, {"device", "ab:cd"}}},  // spoilt line
        {"sign", {}},
    };
    for (const auto& [bytes, kept] : damages) {
        const TemporaryFolder folder;
        const std::string path = folder / "identity";
        folder.write("identity", bytes);
        Settings store;
        store.open(path);
        EXPECT_TRUE(store.wasDamaged()) << bytes;
        EXPECT_EQ(store.damagedCopy(), path + ".damaged");

        // No flush was called on the first store, so a clean second opening shows that opening
        // alone rewrote the file.
        Settings again;
        again.open(path);
        EXPECT_FALSE(again.wasDamaged()) << bytes;
        for (const char* key : {"signIn", "device"}) {
            const auto found = kept.find(key);
            EXPECT_EQ(again.getString(key), found == kept.end() ? "" : found->second) << bytes;
        }
        std::ifstream copy(path + ".damaged", std::ios::binary);
        // The copy is compared byte for byte, control characters included, hence the binary mode.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), bytes);
    }
}

// An editor may end the lines in "\r\n": the file is whole, and no value takes the "\r".
TEST(Settings, LinesEndedByAnEditorReadTheSame) {
    const TemporaryFolder folder;
    folder.write("identity", "device=ab:cd\r\nsignIn=0123\r\nend\r\n");
    Settings store;
    store.open(folder / "identity");
    EXPECT_FALSE(store.wasDamaged());
    EXPECT_EQ(store.getString("signIn"), "0123");
    EXPECT_EQ(store.getString("device"), "ab:cd");
}

// A second damaged file is set aside beside the first copy, never over it.
TEST(Settings, EachSetAsideCopyIsKept) {
    const TemporaryFolder folder;
    const std::string path = folder / "identity";
    // Each of these files lacks the closing line, so each opening finds damage and sets the file
    // aside. The copies are named .damaged, .damaged.2 and .damaged.3.
    for (const std::string signIn : {"first", "second", "third"}) {
        folder.write("identity", "signIn=" + signIn + "\n");
        Settings store;
        store.open(path);
    }
    // An existing file with no bytes is damaged too, as it lacks the closing line; its copy is
    // empty but still gets a name of its own.
    folder.write("identity", "");
    fs::create_directory(path + ".damaged.4");  // anything under a copy's name is passed over
    Settings store;
    store.open(path);

    EXPECT_EQ(store.damagedCopy(), path + ".damaged.5");
    for (const auto& [copy, bytes] : std::vector<std::pair<std::string, std::string>>{{".damaged", "signIn=first\n"},
                                                                                      {".damaged.2", "signIn=second\n"},
                                                                                      {".damaged.3", "signIn=third\n"},
                                                                                      {".damaged.5", ""}}) {
        std::ifstream file(path + copy, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), bytes) << copy;
    }
}

// What is written to the console while this lives.
class ConsoleLines {
public:
    ConsoleLines() {
        // The sink gets a line without its break, so one is added here. It holds this object's
        // address, which is why the class cannot be copied and why the destructor takes the sink
        // out. Only one of these may live at a time, since the end of either would silence both.
        setLogSink([this](std::string_view line) { m_text.append(line) += '\n'; });
    }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;
    ~ConsoleLines() { setLogSink(nullptr); }

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// A sound file that the values set now would push past what a start reads whole: those it gave last make room,
// never the ones set, and the file as it was is kept once. What is written leaves room, so that another store of it,
// which cannot know which values came first, need not cut it again. Values set past the limit are not written.
TEST(Settings, AFileNearTheLimitMakesRoomForNewValuesOnce) {
    constexpr std::size_t kLimit = std::size_t{4} << 20;
    const TemporaryFolder folder;
    const std::string path = folder / "identity";
    std::string near = "signIn=0123\n";
    // The loop stops between about 990 and 2000 bytes below the limit, so the length computed for
    // the last value cannot fall below zero.
    for (int key = 0; near.size() < kLimit - 2000; ++key) {
        near += "key" + std::to_string(key) + '=' + std::string(1000, 'v') + '\n';
    }
    // The key with its equals sign takes 5 bytes and the ending another 5, so the total is the
    // limit - 20 + 10.
    near += "last=" + std::string(kLimit - 20 - near.size(), 'v') + "\nend\n";  // 10 bytes short of the limit
    folder.write("identity", near);
    const ConsoleLines console;
    Settings store;
    store.open(path);
    ASSERT_FALSE(store.wasDamaged());
    // This line needs 25 bytes where 10 are free, so the flush has to leave out values from the
    // end of the file.
    store.setString("device", "aa:bb:cc:dd:ee:ff");
    EXPECT_TRUE(store.flush());
    Settings another;
    another.open(path);
    EXPECT_FALSE(another.wasDamaged());
    // This store did not see the first cut. Its short value must fit in the room that cut left, or
    // a second copy would be set aside.
    another.setString("noticeRead", "1");
    EXPECT_TRUE(another.flush());

    Settings next;
    next.open(path);
    EXPECT_FALSE(next.wasDamaged());
    // The values checked are the ones at the head of the file and the two set by the stores; what
    // was left out stood at the end.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"signIn", "0123"},
                                     {"key0", std::string(1000, 'v')},
                                     {"device", "aa:bb:cc:dd:ee:ff"},
                                     {"noticeRead", "1"}}) {
        EXPECT_EQ(next.getString(key), value) << key;
    }
    EXPECT_LT(fs::file_size(path), kLimit);
    std::ifstream copy(path + ".damaged", std::ios::binary);
    // A plain truth check keeps a failure from printing two strings of 4 MB.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(copy), {}) == near);
    EXPECT_FALSE(fs::exists(path + ".damaged.2"));
    EXPECT_NE(console.text().find(path + " would be larger than 4 MB, which the game would not read back: the last "),
              std::string::npos)
        << console.text();
    EXPECT_NE(console.text().find("left out to leave room for new ones (" + path + ".damaged keeps them)"),
              std::string::npos)
        << console.text();
    // The first and the last place of the words are the same, so they occur once.
    EXPECT_EQ(console.text().find("left out"), console.text().rfind("left out")) << "said once";

    const std::string settingsPath = folder / "settings";
    Settings huge;
    huge.open(settingsPath);
    // The value alone fills the limit, and its key and the closing line go past it. Leaving out
    // other values cannot help, so the flush fails and creates no file.
    huge.setString("account", std::string(kLimit, 'a'));
    EXPECT_FALSE(huge.flush());
    EXPECT_FALSE(fs::exists(settingsPath));
    EXPECT_NE(console.text().find("cannot write " + settingsPath + ": the values set in it would take more than 4 MB"),
              std::string::npos)
        << console.text();
    // Only the refused save leaves a message for the player; making room in the other file was a
    // matter for the console.
    EXPECT_EQ(takeSystemMessages().size(), 1u);
}

// Whatever the game reads or sets stays when a file that has grown must leave values out: in a file written in key
// order, where the sign-in comes last, and in one that a second store of the same file fills to the brim.
TEST(Settings, WhatTheGameReadsOrSetsStaysWhenAGrownFileLeavesValuesOut) {
    constexpr std::size_t kLimit = std::size_t{4} << 20;
    const std::string signIn = "0123456789abcdef0123456789abcdef";
    {
        SCOPED_TRACE("in key order, near the limit");
        const TemporaryFolder folder;
        const std::string path = folder / "identity";
        std::string sorted;
        // Keys of six digits sort the same as text and as numbers. The file stops about 300,000
        // bytes short of the limit, with the sign-in as its last line.
        for (int key = 0; sorted.size() < kLimit - 300'000; ++key) {
            sorted += "key" + std::to_string(100'000 + key) + '=' + std::string(100, 'v') + '\n';
        }
        folder.write("identity", sorted + "signIn=" + signIn + "\nend\n");
        Settings store;
        store.open(path);
        EXPECT_FALSE(store.wasDamaged());
        // This read matters to the test: it marks the value as used. By position alone the sign-in
        // would be the first to go.
        EXPECT_EQ(store.getString("signIn"), signIn);
        // 400,000 bytes go into about 300,000 free ones, so roughly 100,000 bytes of unread keys
        // must give way.
        store.setString("device", std::string(400'000, 'd'));
        EXPECT_TRUE(store.flush());
        Settings next;
        next.open(path);
        EXPECT_FALSE(next.wasDamaged());
        EXPECT_EQ(next.getString("signIn"), signIn);
        EXPECT_EQ(next.getString("device").size(), 400'000u);
        EXPECT_LE(fs::file_size(path), kLimit);
    }
    {
        SCOPED_TRACE("past the limit, then another store adds a value");
        const TemporaryFolder folder;
        const std::string path = folder / "identity";
        std::string grown = "device=aa:bb:cc:dd:ee:ff\nsignIn=" + signIn + '\n';
        // The lines run to a quarter past the limit, 5 MB in all, so opening the file already has
        // to cut it.
        for (int key = 0; grown.size() < kLimit + (kLimit >> 2); ++key) {
            grown += "key" + std::to_string(key) + "=0\n";
        }
        folder.write("identity", grown + "end\n");
        Settings host;
        host.open(path);
        EXPECT_TRUE(host.wasDamaged());
        EXPECT_EQ(host.getString("signIn"), signIn);
        Settings notices;
        // The first store has not been flushed; its opening must have left a file within the limit
        // for this one to read.
        notices.open(path);
        EXPECT_FALSE(notices.wasDamaged()) << "a file the store wrote is read whole";
        // The added line must fit, or be given room, without the file being taken for damaged and
        // set aside again.
        notices.setInteger("noticeRead", 1);
        EXPECT_TRUE(notices.flush());
        Settings next;
        next.open(path);
        EXPECT_FALSE(next.wasDamaged());
        EXPECT_EQ(next.getString("signIn"), signIn);
        EXPECT_EQ(next.getInteger("noticeRead"), 1);
        EXPECT_LE(fs::file_size(path), kLimit);
        EXPECT_FALSE(fs::exists(path + ".damaged.2")) << "only the grown file is kept aside";
    }
}

// Nothing in a file's place may hang a look-up or fill the memory: each is named once, with its path, and the next
// folder's copy is read.
TEST(Assets, WhatIsNoPlainFileOfSaneSizeGivesWayToTheNextFoldersCopy) {
    const TemporaryFolder root;
    root.write("pack/pipe.xml", "pack");
    root.write("pack/zero.xml", "pack");
    root.write("pack/huge.xml", "pack");
    fs::create_directories(root / "mod");
    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody does. A read of the zero device would never reach an end.
    ASSERT_EQ(mkfifo((root / "mod/pipe.xml").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", root / "mod/zero.xml");
    std::ofstream(root / "mod/huge.xml").close();
    // The file claims 1 TB, so its size has to be checked before its contents are read.
    fs::resize_file(root / "mod/huge.xml", std::uintmax_t{1} << 40);  // sparse: nothing is written
    assets::setFolders({root / "mod", root / "pack"});
    const ConsoleLines console;

    // The second round must again give the copy from pack, but add nothing to the console text
    // compared below.
    for (int time = 0; time < 2; ++time) {
        for (const char* name : {"pipe.xml", "zero.xml", "huge.xml"}) {
            EXPECT_EQ(assets::read(name), "pack") << name;
        }
    }
    EXPECT_EQ(console.text(), "damaged file " + root / "mod/pipe.xml" + ": is not a plain file\n" + "damaged file " +
                                  root / "mod/zero.xml" + ": is not a plain file\n" + "damaged file " +
                                  root / "mod/huge.xml" + ": is larger than 64 MB\n");
    // A name whose first file was passed over is still found, so it is not a miss.
    EXPECT_TRUE(assets::misses().empty());
}

// Runs `body` in a child process that has given up root, for a file that root could read all the same.
void withoutRoot(const std::string& folder, const std::function<void()>& body) {
    // Without root the file modes already bind this process, so the body runs here and no child is
    // needed.
    if (geteuid() != 0) {
        return body();
    }
    constexpr uid_t kNobody = 65534;
    // The child needs rights on the folder to rename the bad file and create a new one. The file
    // itself keeps its owner and mode, so it stays unreadable.
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change it.
        // _exit ends the child without running destructors, so it does not delete the temporary
        // folder the parent still uses. The status tells only whether root was given up; a failed
        // expectation in the body does not reach the parent.
        _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 ? (body(), 0) : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The flag marks a file that is bad only through its mode. Root would read it regardless, so that
// case runs through withoutRoot.
struct Spoiling {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    bool unreadable = false;
};

// The test library finds this function through the namespace of the type and prints the name in
// place of raw bytes.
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
    // The status is that of the link itself, not of its target; a link to itself has no target to
    // ask about.
    const auto kind = fs::symlink_status(path).type();

    // Both branches turn into the same function pointer type, which works because the lambda
    // captures nothing.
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
    // The same kind under the new name shows that the thing was moved, not followed or read into a
    // new file.
    EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), kind);
    Settings again;
    // Read in the parent, from the file the store put in place of the spoilt one.
    again.open(path);
    EXPECT_EQ(again.getInteger("sound"), 1);
}

// The last argument makes each case's name part of its test's name, so the names must be unique
// and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsInPlaceOf,
    testing::Values(Spoiling{"NamedPipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
                    Spoiling{"LinkToAnEndlessDevice",
                             [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
                    Spoiling{"Folder", [](const std::string& path) { fs::create_directory(path); }},
                    Spoiling{"Unreadable",
                             [](const std::string& path) {
                                 // The file is sound and says 0, so the 1 expected later can come
                                 // only from the fresh store.
                                 std::ofstream(path) << "sound=0\nend\n";
                                 fs::permissions(path, fs::perms::none);
                             },
                             true},
                    Spoiling{"LinkToItself", [](const std::string& path) { fs::create_symlink(path, path); }},
                    Spoiling{"TooLarge",
                             [](const std::string& path) {
                                 // 8 MB is twice what a start reads whole.
                                 std::ofstream(path) << "a=" << std::string(std::size_t{8} << 20, 'a') << "\nend\n";
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, WhenNothingCanBeSetAsideItKeepsWhatItReadAndSaysItWillNotSave) {
    const TemporaryFolder folder;
    const std::string path = folder / "settings";
    // Two values without a closing line: damaged, yet readable. The 14 bytes are counted again at
    // the end.
    folder.write("settings", "sound=1\npwd=12");
    // The folder is closed to writing only after the file is in it. This object is declared after
    // the temporary folder and so ends before it.
    const auto readOnly = TightFolder::readOnly(folder.path());
    if (!readOnly) {
        GTEST_SKIP() << "no rights to mount";
    }
    const ConsoleLines console;
    Settings store;
    store.open(path);
    store.setInteger("sound", 0);
    Settings another;  // another store of the same file is not told again
    another.open(path);

    // The second store reads 1 from the disk; the 0 set in the first never got there.
    EXPECT_EQ(another.getInteger("sound"), 1);
    // With no copy made, the damaged bytes are still at the original path, and that is what the
    // store names.
    EXPECT_EQ(another.damagedCopy(), path);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(another.flush());
    EXPECT_NE(console.text().find("damaged file " + path + " (2 values read), and cannot be set aside as " + path +
                                  ".damaged (" + std::strerror(EROFS) + ")"),
              std::string::npos)
        << console.text();
    EXPECT_NE(console.text().find("will not be saved; to save again, make " + folder.path() + " writable"),
              std::string::npos)
        << console.text();
    // The failure message also contains "set aside", so the search takes in the colon before it.
    EXPECT_EQ(console.text().find(": set aside"), std::string::npos);
    EXPECT_EQ(fs::file_size(path), 14u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// A full or read-only folder keeps the old file whole and leaves no temporary one; the console gives the system's
// reason and what to do, and the player is told once for every store.
TEST(Settings, AFolderThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
    struct Tightening {
        const char* name;
        std::function<std::optional<TightFolder>(const std::string&)> make;
        int error;
        std::string cure;
    };
    // The order matters to the count of messages below: the full folder comes first and uses up
    // the one message of the run.
    const std::vector<Tightening> tightenings = {
        {"full", TightFolder::full, ENOSPC, "free some space on the disk of "},
        {"read-only", TightFolder::readOnly, EROFS, "make "},
    };
    for (const auto& [name, make, error, cure] : tightenings) {
        const TemporaryFolder folder;
        const auto tight = make(folder.path());
        if (!tight) {
            GTEST_SKIP() << "no rights to mount";
        }
        const std::string path = folder / "settings";
        const std::string identity = folder / "identity";
        // The old file must be written before the space is used up. In the read-only round nothing
        // can be written, so that folder stays empty and the count read back is the default 0.
        if (error == ENOSPC) {
            std::ofstream(path) << "sound=1\nend\n";
            tight->fill();
        }
        const ConsoleLines console;
        Settings store;
        store.open(path);
        // 64 KB will not fit into the filled folder, so the write fails for want of space.
        store.setString("account", std::string(1 << 16, 'a'));
        EXPECT_FALSE(store.flush()) << name;
        // A second failure on the same path must fail again but add no second line to the console.
        EXPECT_FALSE(store.flush()) << name;
        // A store on another path gets a console line of its own, but no further message for the
        // player.
        Settings other;
        other.open(identity);
        other.setString("signIn", "0123");
        EXPECT_FALSE(other.flush()) << name;

        EXPECT_NE(console.text().find("cannot write " + path + " (" + std::strerror(error) +
                                      "): progress on this machine cannot be saved until you " + cure + folder.path()),
                  std::string::npos)
            << name << ": " << console.text();
        EXPECT_NE(console.text().find("cannot write " + identity + " ("), std::string::npos) << name;
        // The search starts one character past the first match, so any second line about this path
        // would be found.
        EXPECT_EQ(console.text().find("cannot write " + path, console.text().find("cannot write " + path) + 1),
                  std::string::npos)
            << name << ": " << console.text();
        EXPECT_EQ(takeSystemMessages().size(), error == ENOSPC ? 1u : 0u) << name << ": told once a run";
        Settings again;
        again.open(path);
        EXPECT_EQ(again.getInteger("sound"), error == ENOSPC ? 1 : 0) << name;
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.insert(entry.path().filename());
        }
        // The whole listing is compared, which would show a temporary file left by a failed save.
        EXPECT_EQ(names, (error == ENOSPC ? std::set<std::string>{"settings", "filler"} : std::set<std::string>{}))
            << name;
    }
}

// Saves a higher count, with a filler to match, again and again until it is killed.
[[noreturn]] void saveForEver(const std::string& path) {
    Settings store;
    store.open(path);
    for (int count = store.getInteger("count");;) {
        ++count;
        store.setInteger("count", count);
        // The letter follows from the count, 27 giving 27 % 26 = 1 and so "b", which lets a reader
        // see whether both values come from one save. The 64 KB make a write last long enough to
        // be caught.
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

    // The wait polls without sleeping, so that a short-lived temporary file is not missed. After
    // 30 seconds it gives up, and a stuck writer fails the test instead of hanging it.
    const auto until = [](const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
        }
        return true;
    };
    // Each call opens a new store while the writer is at work, so each is also a test that the
    // file is whole at that moment.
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
        // The first wait ensures that at least one newer save is complete, so the count must have
        // grown. The second waits for a temporary file, so that the kill falls in or near a write.
        const bool caught = until([&] { return savedCount() > count; }) && until(writing);
        ::kill(writer, SIGKILL);
        // The writer must be gone before its files are judged. The check of the waits comes after
        // this, so a failure leaves no child running.
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(caught) << "the writer made no progress";

        Settings next;
        next.open(path);
        EXPECT_EQ(next.getString("account"), "mei@tavik");
        EXPECT_GT(next.getInteger("count"), count);
        count = next.getInteger("count");
        // Count and filler must match: a file mixed from two saves would pair a number with the
        // wrong letter.
        EXPECT_EQ(next.getString("filler"), std::string(1 << 16, static_cast<char>('a' + count % 26)));
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            // A set-aside copy would mean that some opening, here or during the polling, found a
            // torn file.
            ASSERT_NE(entry.path().extension(), ".damaged");
            // What the killed writer left is removed; otherwise the next round would take it for a
            // write under way and kill too soon.
            if (entry.path() != path) {
                fs::remove(entry);
            }
        }
    }
}

}  // namespace
}  // namespace tavik
