#include <sys/stat.h>

#include "LocationTest.h"

namespace taltrove {
namespace {

class ReceivedFile : public LocationTest {
protected:
    void receive(const std::string& name, std::string_view contents) {
        ASSERT_TRUE(Files::write(scratch.path / name, contents));
        driver->dropFile(scratch.path / name);
        driver->settle();
    }
};

TEST_F(ReceivedFile, ASaveOfALevelIsFiledAsALevelAndNumberedTheSecondTime) {
    for (const char* filedAs : {"Terrain04~Fort~.kvsavlvl", "Terrain04~Fort_(1)~.kvsavlvl"}) {
        receive("Terrain04~Fort~.kvsavgame", "\nversion=12\nGameLevel=4\n");
        driver->expect("Fort");
        driver->click("Friend");
        EXPECT_EQ(Scenes::activeName(), "StartMenu");
        EXPECT_TRUE(Files::isFile(dataFolder / "Levels/Friend" / filedAs));
    }
}

TEST_F(ReceivedFile, ABadFileShowsItsErrorAndCannotBeFiled) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"notes.txt", "text", "Unsupported file type"},
        {"Moon~a~.kvsavlvl", "\nversion=12\n", "Unsupported file type"},
        {"Terrain01~..~.kvsavlvl", "\nversion=12\n", "Unsupported file type"},
        {"Labir01~a~.kvsavlabir", "", "File read error"},
        {"Terrain01~b~.kvsavlocat", "root:x:0:0:root:/root:/bin/sh\nname=value\n", "Unsupported file type"},
        {"Labir01~b~.kvsavlabir", R"({"version": 12, "NumQdItems": 1})", "Unsupported file type"},
        {"Terrain01~a~.kvsavlvl", "\nversion=13\n", "newer than the current application"},
    };
    for (const auto& [name, contents, error] : cases) {
        receive(name, contents);
        EXPECT_TRUE(driver->sees(error)) << name;
        EXPECT_FALSE(driver->canClick("Friend")) << name;
    }
    const Path link = scratch.path / "Terrain01~system~.kvsavlocat";
    std::filesystem::create_symlink("/etc/passwd", link);
    driver->dropFile(link);
    driver->settle();
    driver->expect("Unsupported file type");
    EXPECT_FALSE(driver->canClick("Friend"));

    const Path pipe = scratch.path / "Terrain01~pipe~.kvsavlvl";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    driver->dropFile(pipe);
    driver->settle();
    driver->expect("File read error");
    driver->key(Key::Escape);
    driver->settle();
    EXPECT_EQ(Scenes::activeName(), "StartMenu");
}

TEST_F(ReceivedFile, WaitsWhileALocationIsOpen) {
    openNew("Terrain01");
    receive("Terrain01~Fort~.kvsavlocat", "\nversion=12\n");
    EXPECT_EQ(Scenes::activeName(), "Terrain01");
    QdSceenRetSteck::LoadReturn();
    driver->settle();
    EXPECT_EQ(Scenes::activeName(), "ReciveMenu");
}

}  // namespace
}  // namespace taltrove
