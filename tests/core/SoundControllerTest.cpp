/*
 * Replaces the audio device with a recorder and checks which files the sound controller and the
 * audio functions really pass to it. The controller picks a file by tag or name and obeys the
 * stored switches; the device notes the name, and each check takes the list and empties it. The
 * last test works one level lower, without the controller, and shows how a damaged file leads to
 * the copy in the next folder.
 */
#include "core/SoundController.h"

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Audio.h"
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
    // Keeps only the part after the last slash, so the expected lists do not depend on the
    // temporary folder. A name without a slash is kept whole, because npos + 1 is 0.
    void hear(const std::string& file) { heard.push_back(file.substr(file.rfind('/') + 1)); }

    Heard heard;
};

struct Sound : testing::Test {
    Sound() {
        for (const char* file : {"music/sound/10005.mp3", "music/effect/20000.mp3", "music/effect/win.mp3"}) {
            // Empty files are enough, since the recorder never opens them.
            pack.write(file, "");
        }
        assets::setFolders({pack.path()});
        platform().audio = std::make_unique<Speaker>();
    }

    // Hands out the list and leaves an empty one, so a check sees only what came after the
    // previous one. The cast needs the device set by the constructor.
    static Heard heard() { return std::exchange(static_cast<Speaker&>(*platform().audio).heard, {}); }
    // The controller reads the switches again only in the second call, so the file has to be
    // written before it.
    static void setSwitches(int music, int effects) {
        CFileManager::instance()->writeSysCfg(music, effects);
        sound().resetCfg();
    }

    TemporaryFolder pack;
};

TEST_F(Sound, MusicStartsOnceAndFollowsItsSwitch) {
    // Music is off at this point, so the request reaches the device as a pause and no file is
    // played.
    sound().playBgMscByTag(5);
    EXPECT_EQ(heard(), Heard{"pause"});
    setSwitches(1, 0);
    // Turning the switch on and asking for the same track again give one start between them, not
    // two.
    sound().playBgMscByTag(5);
    EXPECT_EQ(heard(), Heard{"10005.mp3"});
    sound().playBgMscByTag(5, true, true);
    setSwitches(0, 0);
    EXPECT_EQ(heard(), (Heard{"10005.mp3", "pause"}));
}

TEST_F(Sound, EffectsAndClicksNeedTheirSwitch) {
    // -1 stands for an effect that was not started. The button click is silent too while effects
    // are off.
    EXPECT_EQ(sound().playEffct("win.mp3"), -1);
    notifications::post("BUTTON_CLICK");
    EXPECT_EQ(heard(), Heard{});
    setSwitches(0, 1);
    sound().playEffct("win.mp3");
    notifications::post("BUTTON_CLICK");
    EXPECT_EQ(heard(), (Heard{"win.mp3", "20000.mp3"}));
}

// A device reports a file it cannot decode, as the mixer does; the next folder's copy is then played.
TEST(Sounds, ADamagedCopyInAnEarlierFolderGivesWayToTheNextFoldersCopy) {
    // Treats the content "noise" as undecodable and reports it before returning. Only files that
    // pass are handed to the recorder, so a name in the list means that a good copy was played.
    struct Picky : Speaker {
        void playMusic(const std::string& file, bool loop) override {
            decodes(file) ? Speaker::playMusic(file, loop) : assets::reportDamaged(file, "no sound");
        }
        int playEffect(const std::string& file, bool loop) override {
            return decodes(file) ? Speaker::playEffect(file, loop) : (assets::reportDamaged(file, "no sound"), -1);
        }
        static bool decodes(const std::string& file) { return assets::readFile(file) != "noise"; }
    };
    const TemporaryFolder folders;
    for (const char* file : {"music/sound/10005.mp3", "music/effect/win.mp3"}) {
        folders.write(std::string("mod/") + file, "noise");
        folders.write(std::string("pack/") + file, "");
    }
    // The order matters: the damaged copies lie in the folder that is searched first.
    assets::setFolders({folders / "mod", folders / "pack"});
    platform().audio = std::make_unique<Picky>();

    EXPECT_EQ(audio::playEffect("music/effect/win.mp3", false), 1);
    audio::playMusic("music/sound/10005.mp3", true);
    audio::playMusic("music/sound/10005.mp3", true);
    // Music is listed twice because the once-only rule belongs to the controller, which is not
    // used here.
    EXPECT_EQ(static_cast<Speaker&>(*platform().audio).heard, (Heard{"win.mp3", "10005.mp3", "10005.mp3"}));
    // A damaged copy that has a good substitute does not count as missing.
    EXPECT_TRUE(assets::misses().empty());
    platform().audio.reset();
}

}  // namespace
}  // namespace tavik
