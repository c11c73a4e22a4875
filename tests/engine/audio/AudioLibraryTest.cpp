// The library of the game's sounds: names find pop.wav before pop.ogg, each sound loads
// once, and a missing sound or a name reaching outside the folder is a clear error.
#include <gtest/gtest.h>

#include "engine/audio/AudioError.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/RecordingMixer.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace wd::test {
namespace {

// Runs the action and hands back the text of the AudioError it throws. When nothing is thrown it
// returns "no error", so a test that expects a failure fails at its search of the message, with
// that text to show. Any other exception type passes through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AudioError& e) {
        return e.what();
    }
    return "no error";
}

class Library : public ::testing::Test {
protected:
    TempFolder sounds;
    RecordingMixer mixer;
    // Built from the two members above, so it must stay declared after them: members are
    // constructed in this order and destroyed in reverse.
    AudioLibrary library{mixer, sounds.Path()};
};

TEST_F(Library, FindsTheWavFirstThenTheOgg) {
    WriteWav(sounds / "pop.wav", {0.25});
    // With both pop files present the 0.25 s length below, as well as the file path, tells which
    // one was taken.
    std::filesystem::copy_file(WD_SOURCE_DIR "/assets/sounds/bgm_meadow.ogg", sounds / "pop.ogg");
    std::filesystem::copy_file(WD_SOURCE_DIR "/assets/sounds/bgm_meadow.ogg",
                               sounds / "meadow.ogg");
    AudioClipPtr pop = library.Get("pop");
    EXPECT_EQ(pop->name(), "pop");
    EXPECT_EQ(pop->file(), sounds / "pop.wav");
    EXPECT_NEAR(pop->lengthSeconds(), 0.25, 1e-4);
    EXPECT_EQ(library.GetMusic("meadow")->file(), sounds / "meadow.ogg");
    EXPECT_EQ(library.GetMusic("meadow")->kind(), AudioClip::Kind::Music);
}

TEST_F(Library, LoadsEachSoundOnce) {
    WriteWav(sounds / "pop.wav");
    AudioClipPtr first = library.Get("pop");
    // With the file gone a second read from disk could not succeed, so getting the same pointer
    // back shows the first clip was kept.
    std::filesystem::remove(sounds / "pop.wav");
    EXPECT_EQ(library.Get("pop"), first);
}

TEST_F(Library, MissingSoundNamesTheFilesLookedFor) {
    std::string message = ErrorOf([&] { library.Get("purr"); });
    EXPECT_NE(message.find((sounds / "purr.wav").string()), std::string::npos) << message;
    EXPECT_NE(message.find((sounds / "purr.ogg").string()), std::string::npos) << message;
}

TEST_F(Library, BrokenSoundNamesItsFile) {
    WriteFile(sounds / "pop.wav", "not a sound");
    std::string message = ErrorOf([&] { library.Get("pop"); });
    EXPECT_NE(message.find((sounds / "pop.wav").string()), std::string::npos) << message;
}

TEST_F(Library, NamesStayInsideTheSoundsFolder) {
    // A real sound lies where "../outside" leads, so that name has to be refused for its form and
    // not because nothing is there.
    WriteWav(sounds.Path().parent_path() / "outside.wav");
    for (std::string name : {"", "..", "../outside", "sub/pop", "sub\\pop"}) {
        std::string message = ErrorOf([&] { library.Get(name); });
        EXPECT_NE(message.find("not a plain file name"), std::string::npos) << name;
    }
    // This file lies beside the temporary folder, not in it, so the test removes it itself.
    std::filesystem::remove(sounds.Path().parent_path() / "outside.wav");
}

}  // namespace
}  // namespace wd::test
