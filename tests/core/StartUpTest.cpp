/*
 * Runs the start of the game, QdGlbOptions::Init, on temporary folders and checks what it
 * installs, replaces, leaves alone and reports. The fixture first writes a small packaged file of
 * version 12 for every built-in file of four kinds; a test then changes the packaged or the
 * installed files, or the settings, and calls Init once. Afterwards versionSave tells how it went:
 * 12 after a complete installation, 0 when some file could not be copied.
 */
#include <sys/mount.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "core/QdGlbOptions.h"
#include "core/QdMsg.h"
#include "engine/audio/Audio.h"
#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "location/QdFiles.h"
#include "support/GameTest.h"
#include "support/Starts.h"

namespace taltrove {
namespace {

class StartUp : public EngineTest {
protected:
    // Members are initialised before this body runs, so levelCount is taken before
    // setPackagedFolder changes the folder. Counting after that call would measure the files
    // written here.
    StartUp() {
        Host::setPackagedFolder(packaged);
        QdFiles::initMetadate();
        using enum QdFilesType;
        for (QdFilesType type : {LocationsLVL, Locations, Template, LibirintPreset})
            for (const auto& file : QdFiles::getFileList(type))
                EXPECT_TRUE(
                    Files::write(packaged / QdFiles::getDir(type) / file->FileName, "\nversion=12\npackaged=1\n"));
    }

    /// Those that the build has packaged, counted before this test packages its own.
    const std::size_t levelCount = std::size_t(packagedLevelCount());
    const Path packaged = scratch.path / "packaged";
    const Path levels = dataFolder / "Levels/Dft";
};

TEST_F(StartUp, FirstStartInstallsTheBuiltInFilesAndSuitsADesktop) {
    QdGlbOptions::Init();
    // With no levels at all the next comparison would pass as 0 == 0.
    ASSERT_GT(levelCount, 0u);
    EXPECT_EQ(Files::list(levels).size(), levelCount);
    EXPECT_EQ(Files::list(dataFolder / "Templates/Dft").size(), 23);
    EXPECT_TRUE(Files::isFolder(dataFolder / "Labirint/Familiar"));
    EXPECT_EQ(QdGlbOptions::versionSave, 12);
    EXPECT_FALSE(QdGlbOptions::isUseMobileJoystick);
    EXPECT_EQ(Audio::volume(), 0.5f);
}

TEST_F(StartUp, ANearlyFullDiskLeavesOutLevelsAndSaysSo) {
    TALTROVE_AS_ROOT_OR_SKIP("a small disk can only be mounted by root");
    const Path small = scratch.path / "small";
    ASSERT_TRUE(Files::createFolders(small));
    // The limit has to be too small for all levels: 3 MiB are 3,145,728 bytes, and at 200,000
    // bytes of padding a level no more than 15 fit.
    ASSERT_EQ(mount("tmpfs", small.c_str(), "tmpfs", 0, "size=3m"), 0) << std::strerror(errno);
    // Serves as a scope guard: the disk is unmounted however the test ends, also after a failed
    // ASSERT. It points into `small`, which is declared earlier and so outlives it. MNT_DETACH
    // works even while something on the disk is still open.
    const std::unique_ptr<const char, void (*)(const char*)> unmount{small.c_str(),
                                                                     [](const char* at) { umount2(at, MNT_DETACH); }};
    const std::string padding(200'000, 'x');
    for (const auto& file : QdFiles::getFileList(QdFilesType::LocationsLVL))
        ASSERT_TRUE(Files::write(packaged / "Levels" / file->FileName, "\nversion=12\npad=" + padding + "\n"));
    Host::setDataFolder(small);
    testing::internal::CaptureStderr();
    QdGlbOptions::Init();
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::size_t installed = Files::list(small / "Levels/Dft").size();
    EXPECT_LT(installed, levelCount);
    EXPECT_GT(installed, 0u);
    // The number expected is that of the absent levels, so the small files of the other kinds must
    // all have found room.
    EXPECT_THAT(errors, testing::HasSubstr(fmt::format("{} of the game's own files could not be installed, as the disk "
                                                       "is full; the next start tries again",
                                                       levelCount - installed)));
    EXPECT_THAT(QdMsg::ErrorTxt, testing::HasSubstr(fmt::format("{} of the game's own levels and files could not be "
                                                                "installed",
                                                                levelCount - installed)));
    EXPECT_THAT(QdMsg::ErrorTxt, testing::HasSubstr("The disk is full."));
    EXPECT_EQ(QdGlbOptions::versionSave, 0) << "the next start must try again";
}

TEST_F(StartUp, StoredSoundSettingsApplyAtOnce) {
    Settings::setInt("isAudioPlay", 2);
    Settings::setFloat("AudioVol", 0.25f);
    QdGlbOptions::Init();
    // No frame runs between Init and these checks, so Init itself has to apply the stored values.
    EXPECT_TRUE(Audio::isPaused());
    EXPECT_EQ(Audio::volume(), 0.25f);
}

TEST_F(StartUp, ReplacesOnlyOutdatedFilesAndLosesNoneToAFailedCopy) {
    const char* outdated = "Terrain01~Start~.kvsavlvl";
    const char* current = "Terrain01~Two_items~.kvsavlvl";
    const char* unpackaged = "Terrain01~One door~.kvsavlvl";
    ASSERT_TRUE(Files::write(levels / outdated, "\nversion=11\n"));
    ASSERT_TRUE(Files::write(levels / current, "\nversion=12\n"));
    ASSERT_TRUE(Files::write(levels / unpackaged, "\nversion=11\n"));
    // The constructor has packaged the listed levels, so the source is taken away again to make
    // this one copy fail. The installed file of version 11 must then survive with its old content.
    Files::remove(packaged / "Levels" / unpackaged);

    QdGlbOptions::Init();
    EXPECT_EQ(Files::read(levels / outdated), "\nversion=12\npackaged=1\n");
    // The line packaged=1 is absent here, which tells the untouched file from a fresh copy of the
    // same version.
    EXPECT_EQ(Files::read(levels / current), "\nversion=12\n");
    EXPECT_EQ(Files::read(levels / unpackaged), "\nversion=11\n");
    EXPECT_EQ(QdGlbOptions::versionSave, 0) << "the next start must try again";
}

}  // namespace
}  // namespace taltrove
