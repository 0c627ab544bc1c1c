#include "core/SoundController.h"

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Notifications.h"
#include "engine/Platform.h"
#include "engine/TemporaryFolder.h"

namespace tavik {
namespace {

using Heard = std::vector<std::string>;

struct Speaker : AudioDevice {
    void playMusic(const std::string& file, bool) override { hear(file); }
    void setMusicPaused(bool paused) override { hear(paused ? "pause" : "resume"); }
    int playEffect(const std::string& file, bool) override {
        hear(file);
        return 1;
    }
    void hear(const std::string& file) { heard.push_back(file.substr(file.rfind('/') + 1)); }

    Heard heard;
};

struct Sound : testing::Test {
    Sound() {
        for (const char* file : {"music/sound/10005.mp3", "music/effect/20000.mp3", "music/effect/win.mp3"}) {
            pack.write(file, "");
        }
        assets::setFolders({pack.path()});
        platform().audio = std::make_unique<Speaker>();
    }

    static Heard heard() { return std::exchange(static_cast<Speaker&>(*platform().audio).heard, {}); }
    static void setSwitches(int music, int effects) {
        CFileManager::instance()->writeSysCfg(music, effects);
        sound().resetCfg();
    }

    TemporaryFolder pack;
};

TEST_F(Sound, MusicStartsOnceAndFollowsItsSwitch) {
    sound().playBgMscByTag(5);
    EXPECT_EQ(heard(), Heard{"pause"});
    setSwitches(1, 0);
    sound().playBgMscByTag(5);
    EXPECT_EQ(heard(), Heard{"10005.mp3"});
    sound().playBgMscByTag(5, true, true);
    setSwitches(0, 0);
    EXPECT_EQ(heard(), (Heard{"10005.mp3", "pause"}));
}

TEST_F(Sound, EffectsAndClicksNeedTheirSwitch) {
    EXPECT_EQ(sound().playEffct("win.mp3"), -1);
    notifications::post("BUTTON_CLICK");
    EXPECT_EQ(heard(), Heard{});
    setSwitches(0, 1);
    sound().playEffct("win.mp3");
    notifications::post("BUTTON_CLICK");
    EXPECT_EQ(heard(), (Heard{"win.mp3", "20000.mp3"}));
}

}  // namespace
}  // namespace tavik
