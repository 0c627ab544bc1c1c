#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "engine/Assets.h"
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
