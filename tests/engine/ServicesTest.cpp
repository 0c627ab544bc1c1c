#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavik
