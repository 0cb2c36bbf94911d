#include "core/QdGlbOptions.h"
#include "engine/audio/Audio.h"
#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "location/QdFiles.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

class StartUp : public EngineTest {
protected:
    StartUp() {
        Host::setPackagedFolder(packaged);
        QdFiles::initMetadate();
        using enum QdFilesType;
        for (QdFilesType type : {LocationsLVL, Locations, Template, LibirintPreset})
            for (const auto& file : QdFiles::getFileList(type))
                EXPECT_TRUE(
                    Files::write(packaged / QdFiles::getDir(type) / file->FileName, "\nversion=12\npackaged=1\n"));
    }

    const Path packaged = scratch.path / "packaged";
    const Path levels = dataFolder / "Levels/Dft";
};

TEST_F(StartUp, FirstStartInstallsTheBuiltInFilesAndSuitsADesktop) {
    QdGlbOptions::Init();
    EXPECT_EQ(Files::list(levels).size(), 37);
    EXPECT_EQ(Files::list(dataFolder / "Templates/Dft").size(), 23);
    EXPECT_TRUE(Files::isFolder(dataFolder / "Labirint/Familiar"));
    EXPECT_EQ(QdGlbOptions::versionSave, 12);
    EXPECT_FALSE(QdGlbOptions::isUseMobileJoystick);
    EXPECT_EQ(Audio::volume(), 0.5f);
}

TEST_F(StartUp, StoredSoundSettingsApplyAtOnce) {
    Settings::setInt("isAudioPlay", 2);
    Settings::setFloat("AudioVol", 0.25f);
    QdGlbOptions::Init();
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
    Files::remove(packaged / "Levels" / unpackaged);

    QdGlbOptions::Init();
    EXPECT_EQ(Files::read(levels / outdated), "\nversion=12\npackaged=1\n");
    EXPECT_EQ(Files::read(levels / current), "\nversion=12\n");
    EXPECT_EQ(Files::read(levels / unpackaged), "\nversion=11\n");
    EXPECT_EQ(QdGlbOptions::versionSave, 0) << "the next start must try again";
}

}  // namespace
}  // namespace taltrove
