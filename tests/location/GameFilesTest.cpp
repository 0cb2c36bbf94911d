/*
 * Tests how level, location, save and maze files are named, read, listed, received, shared and
 * deleted, working on real files in the data folder. A test plants its input with the fixture's
 * put, lets QdFile, QdFiles or QdFileLabirOptions act on it, and then looks at the disk as well as
 * at the returned value. Much depends on the pattern Terrain01~Fort~.kvsavlocat, where the scene,
 * the name and the kind of file are told apart by tildes and the extension. The player's level and
 * the interception of launches are process-wide state, so the tests that need them set them before
 * they act.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "engine/host/Host.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdFiles.h"
#include "play/QdRule.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using enum QdFilesType;
using enum QdFileSubCateogory;
using testing::ElementsAre;

class GameFiles : public EngineTest {
protected:
    // The default contents are a minimal header, for tests where only the name or the place of the
    // file matters. The name is joined to the data folder as it is, so "../" leads out of it.
    Path put(const Path& name, std::string_view contents = "\nversion=12\n") {
        // A method that returns a value cannot use ASSERT_TRUE, so a failed write is recorded here
        // and the test goes on with a path that may not exist.
        EXPECT_TRUE(Files::write(dataFolder / name, contents));
        return dataFolder / name;
    }

    // Keeps the order of FileList, so a caller can check the sorting as well as the contents.
    static std::vector<std::string> namesIn(const QdFiles& list) {
        std::vector<std::string> names;
        for (const auto& file : list.FileList) names.push_back(file->name);
        return names;
    }
};

TEST_F(GameFiles, RefusesNamesThatCouldChangeAPath) {
    // A slash or a dot name would lead to another folder, and a tilde would add a part to the file
    // name. Only "." and ".." are refused for their dots: "..." is an ordinary name.
    for (const char* name : {"", ".", "..", "a/b", "a~b", "a\nb", "a\x7f"})
        EXPECT_FALSE(QdFile::isValidName(name)) << name;
    for (const char* name : {"New place", "a.b", "...", "Дом 2"}) EXPECT_TRUE(QdFile::isValidName(name)) << name;

    // The name field takes 60 characters; of four bytes each, their file name would not fit in a folder.
    std::string emoji;
    // 60 characters of 4 bytes make 240 bytes, which is refused, while the first 50 make 200 bytes
    // and pass: the limit counts bytes, not characters.
    for (int i = 0; i < 60; ++i) emoji += "\U0001F3E0";
    EXPECT_FALSE(QdFile::isValidName(emoji));
    EXPECT_EQ(QdFile::refusalOf(emoji), QdLocale::getInfoString(IDsInfo::ERR_LONGNAME));
    EXPECT_TRUE(QdFile::isValidName(emoji.substr(0, 4 * 50)));
}

TEST_F(GameFiles, StripsOnlyALeadingFileScheme) {
    // %20 and %7E are decoded. %zz is not hexadecimal, %00 would put a null byte into the path and
    // %2 is cut short, so these three stay as written.
    EXPECT_EQ(QdFile::sripFilePath("file:///a/My%20level%7E%zz%00%2"), "/a/My level~%zz%00%2");
    EXPECT_EQ(QdFile::sripFilePath("file:/a%41"), "/aA");
    // The scheme is not at the start, so this is a plain path and even its valid %25 must stay
    // undecoded.
    EXPECT_EQ(QdFile::sripFilePath("/odd/file:///50%25"), "/odd/file:///50%25");
}

TEST_F(GameFiles, LevelsSortByNumberAndLockAboveTheNextOne) {
    QdGlbOptions::GameLevel = 1;
    for (const auto& [name, level] : {std::pair{"a", 10}, {"Zoo", 2}, {"barn", 2}, {"d", 3}})
        put(fmt::format("Levels/User/Terrain01~{}~.kvsavlvl", name), fmt::format("\nGameLevel={}\n", level));
    put("Levels/User/Terrain01~empty~.kvsavlvl", "");
    put("Levels/User/Terrain01~other~.KVSAVLVL");

    QdFiles list(LocationsLVL, User);
    list.load();
    // Level 10 comes after 3, so numbers are not compared as text, and the tie at level 2 ignores
    // case, or "Zoo" would precede "barn". The file without a level goes last, and the one with
    // the extension in capitals is not listed.
    EXPECT_THAT(namesIn(list), ElementsAre("barn", "Zoo", "d", "a", "empty"));
    // With the player at level 1, the next level, 2, is open, but 3, the one after 2, stays
    // locked.
    EXPECT_TRUE(list.getNextLvl(1)->isMayUse);
    EXPECT_FALSE(list.getNextLvl(2)->isMayUse);
    EXPECT_FALSE(list.getNextLvl(10));
    EXPECT_FALSE(list.getQdFile(5));
}

TEST_F(GameFiles, AHeaderGivesItsRuleButNeverAForeignScene) {
    QdFile file(put("Terrain02~a~.kvsavlocat",
                    "\nTerrain_name=Options\nGameLevel=3\nRule_LimitScope=40\nRule_isLimitTime=1\n"
                    "Rule_LimitTime=125\nRule_isLimitScope=2\n"),
                Locations);
    file.loadInfo();
    // The scene comes from the file name, not from the header's Terrain_name.
    EXPECT_EQ(file.Terrain, "Terrain02");
    EXPECT_EQ(file.type, LocationsLVL);
    ASSERT_TRUE(file.curRule);
    // 125 seconds are shown as 2:05. The scope limit of 40 stays out because its switch is 2, and
    // only the time limit's switch is 1.
    EXPECT_EQ(file.curRule->ToString(), "/_/2:05/_/_/_/");
}

TEST_F(GameFiles, FindsTheTailWhereverAReadEnds) {
    const std::string separator(21, '#');
    // With its 21 characters the separator ends at byte 65,531, 65,535, 65,536 or 65,537 for the
    // middle four, so the separator, the line break or the tail falls across the 64 KiB mark. The
    // first and last sizes lie far from it.
    for (std::size_t padding : {10, 65'510, 65'514, 65'515, 65'516, 600'000}) {
        const std::string text = std::string(padding, 'x') + separator;
        // The text part includes the separator, and the line break after it belongs to neither
        // part.
        QdFile file(put("Terrain_m1~a~.kvsavlocat", text + "\n\xAA tail"), Locations);
        EXPECT_EQ(file.LoadStringPart(), text) << padding;
        EXPECT_EQ(file.LoadBinaryPart(), "\xAA tail") << padding;
        // and so do opening and receiving, which read the file whole
        const std::string whole = text + "\n\xAA tail";
        EXPECT_EQ(QdFile::textPartOf(whole), text) << padding;
        EXPECT_EQ(QdFile::tailOf(whole), "\xAA tail") << padding;
    }
}

TEST_F(GameFiles, DeletingALocationTakesOnlyItsOwnSaves) {
    const Path own = put("Save/Locations/User/Fort/Terrain01~mine~.kvsavgame");
    const Path namesakes = put("Save/Locations/User/Fort/Terrain02~theirs~.kvsavgame");
    const Path above = put("Save/Locations/Terrain01~stray~.kvsavgame");
    // Joined to Save/Locations/User, ".." would lead to Save/Locations, where the stray save lies,
    // and an empty name to the User folder itself. The location file must still go in both cases.
    for (const char* name : {"Fort", "..", ""}) {
        const Path location = put(fmt::format("Locations/User/Terrain01~{}~.kvsavlocat", name));
        EXPECT_TRUE(QdFiles::Delete(QdFile(location.filename(), Locations, User)));
        EXPECT_FALSE(Files::isFile(location));
    }
    EXPECT_FALSE(Files::isFile(own));
    EXPECT_TRUE(Files::isFile(namesakes));
    EXPECT_TRUE(Files::isFile(above));
}

TEST_F(GameFiles, DeletingALocationLeavesWhatIsNoSaveOfItAndNeverFollowsALink) {
    const Path saves = dataFolder / "Save/Locations/User/Fort";
    // The first two have the wrong extension, and the third has one tilde too many to be a save's
    // name, though all start with the right scene.
    const std::vector<Path> strangers = {put("Save/Locations/User/Fort/Terrain01~readme.txt"),
                                         put("Save/Locations/User/Fort/Terrain01~notes~.txt"),
                                         put("Save/Locations/User/Fort/Terrain01~a~b~.kvsavgame")};
    const Path own = put("Save/Locations/User/Fort/Terrain01~mine~.kvsavgame");
    const Path elsewhere = scratch.path / "elsewhere";
    // This is the same folder as elsewhere only while the data folder lies directly in the scratch
    // folder.
    const Path beyond = put("../elsewhere/Terrain01~theirs~.kvsavgame");
    std::filesystem::create_directory_symlink(elsewhere, dataFolder / "Save/Locations/User/Keep");
    std::filesystem::create_symlink(beyond, saves / "Terrain01~linked~.kvsavgame");

    for (const char* name : {"Fort", "Keep"}) {
        const Path location = put(fmt::format("Locations/User/Terrain01~{}~.kvsavlocat", name));
        EXPECT_TRUE(QdFiles::Delete(QdFile(location.filename(), Locations, User)));
        EXPECT_FALSE(Files::isFile(location));
    }
    EXPECT_FALSE(Files::isFile(own));
    for (const Path& stranger : strangers) EXPECT_TRUE(Files::isFile(stranger)) << stranger;
    EXPECT_TRUE(Files::isFile(beyond));
    EXPECT_TRUE(std::filesystem::is_symlink(saves / "Terrain01~linked~.kvsavgame"));
    EXPECT_TRUE(std::filesystem::is_symlink(dataFolder / "Save/Locations/User/Keep"));

    // The owner may keep saves elsewhere all the same.
    QdFile save("Terrain01~new~.kvsavgame", SaveGame, User);
    // Deleting stops at a linked folder, but saving goes through it.
    save.path = dataFolder / "Save/Locations/User/Keep";
    EXPECT_TRUE(save.Save("\nversion=12\n"));
    EXPECT_TRUE(Files::isFile(elsewhere / "Terrain01~new~.kvsavgame"));
}

TEST_F(GameFiles, TwoReceptionsOfOneNameAtOnceKeepBoth) {
    QdFile received(put("inbox/Terrain01~Fort~.kvsavlvl"), LocationsLVL);
    received.SubType = Friend;
    // The two threads meet at the same moment only by chance, so one round would prove little.
    for (int round = 0; round < 40; ++round) {
        std::atomic<int> filed = 0;
        {
            const auto receive = [&] {
                QdFile mine = received;
                filed += bool(QdFiles::copy(mine));
            };
            // Both threads are joined at the closing brace, so the count is final when it is
            // checked.
            std::jthread first{receive}, second{receive};
        }
        EXPECT_EQ(filed, 2);
        const auto kept = Files::list(dataFolder / "Levels/Friend");
        ASSERT_EQ(kept.size(), 2u) << round;
        // Each round needs an empty folder, or the next would count more than two files.
        for (const Path& file : kept) ASSERT_TRUE(Files::remove(file));
    }
}

TEST_F(GameFiles, AReceivedFileIsNumberedUntilTheNamesRunOut) {
    QdFile received(put("inbox/Terrain01~Fort~.kvsavlvl"), LocationsLVL);
    received.SubType = Friend;
    int copies = 0;
    while (copies < 100 && QdFiles::copy(received)) ++copies;
    // The plain name and the numbers 1 to 48 make 49 copies. The bound of 100 only ends the loop
    // if the names never run out.
    EXPECT_EQ(copies, 49);
    EXPECT_TRUE(Files::isFile(dataFolder / "Levels/Friend/Terrain01~Fort_(48)~.kvsavlvl"));
}

TEST_F(GameFiles, ANumberedNameStaysWithinTheLongestNameAndCutsNoCharacter) {
    const std::string longest(QdFile::longestName, 'a');
    std::string russian(100, 'a');  // then 50 letters of two bytes, each starting at an even byte
    for (int i = 0; i < 50; ++i) russian += "Д";
    struct Case {
        const std::string& name;
        int number;
        std::size_t kept;  // bytes of the name before the number
    };
    // Case holds its name by reference, so the string needs a variable that outlives the loop.
    const std::string fort = "Fort";
    // "_(48)" takes 5 bytes, which leaves 195 of 200. In the Russian name 195 would split the
    // letter that starts at byte 194, so number 10 keeps 194 bytes, while "_(1)" leaves 196,
    // already the start of a letter.
    for (const auto& [name, number, kept] :
         {Case{fort, 1, 4}, Case{longest, 48, 195}, Case{russian, 1, 196}, Case{russian, 10, 194}}) {
        const std::string numbered = QdFile::numberedName(name, number);
        EXPECT_EQ(numbered, name.substr(0, kept) + fmt::format("_({})", number)) << number;
        EXPECT_TRUE(QdFile::isValidName(numbered)) << number;
    }
}

/// As an earlier numbering filed received files, and their saves could go nowhere.
TEST_F(GameFiles, TheSaveOfALocationWhoseNameNoFolderCanBearSaysSo) {
    const std::string tooLong = fmt::format("{}_(1)", std::string(QdFile::longestName, 'N'));
    // The save's own name is short, so the refusal can only come from the name of its location.
    QdFile save("Terrain01~Evening~.kvsavgame", SaveGame, Friend);
    save.ParentFile = std::make_shared<QdFile>(fmt::format("Terrain01~{}~.kvsavlvl", tooLong), LocationsLVL, Friend);
    save.baseName = tooLong;
    save.path.clear();
    EXPECT_EQ(save.Save("\nversion=12\n").refusal, FileRefusal::longName);
}

TEST_F(GameFiles, SharingPassesThePathAsOneArgumentAndReportsFailure) {
    const Path path = put("Levels/User/Terrain01~a; rm $x~.kvsavlvl");
    QdFile file(path, LocationsLVL);
    Host::interceptLaunches(true);
    EXPECT_EQ(file.Share(), "");
    // The whole path must be one element of the launch, since a shell would split it at the space
    // and the semicolon.
    EXPECT_THAT(Host::interceptedLaunches().back(), testing::Contains(path.string()));
    Host::interceptLaunches(false);
    EXPECT_THAT(file.Share(), testing::HasSubstr(path.string()));
}

TEST_F(GameFiles, AMazeSetupComesBackButCannotChooseItsPath) {
    // The type and the scene given here are replaced on saving, and the scale of 0.1 is raised to
    // 0.25.
    const auto setup = QdFileLabirOptions::fromJson(R"({"name":"M","type":0,"Terrain":"../..","LabirScale":0.1})");
    ASSERT_TRUE(setup);
    ASSERT_TRUE(setup->Save());
    EXPECT_EQ(
        Files::read(dataFolder / "Labirint/User/Labir01~M~.kvsavlabir"),
        R"({"name":"M","nameLocale":"","type":4,"SubType":1,"Terrain":"Labir01","isLoadInfo":false,"LabirWidht":6,)"
        R"("LabirLeng":6,"LabirScale":0.25,"WallWidht":1,"WallHieght":2,"WayWidht":3,"iMaterial":0})");

    // Sizes that the form does not offer become the nearest that it does: beyond its ends, and between its steps.
    const struct {
        const char* json;
        float scale, wallWidth;
        int wallHeight, wayWidth;
    } cases[] = {
        {R"({"LabirScale":1000,"WallWidht":0.01,"WallHieght":100000,"WayWidht":1})", 2, 0.25f, 6, 3},
        {R"({"LabirScale":0.3,"WallWidht":0.63,"WallHieght":3,"WayWidht":9})", 0.25f, 0.75f, 3, 8},
        {R"({"LabirScale":1.12,"WallWidht":1.5,"WallHieght":1,"WayWidht":4})", 1, 1.5f, 1, 4},
    };
    for (const auto& [json, scale, wallWidth, wallHeight, wayWidth] : cases) {
        const auto confined = QdFileLabirOptions::fromJson(json);
        ASSERT_TRUE(confined) << json;
        // The expected sizes are multiples of a quarter, which a float holds exactly, so plain
        // equality is enough.
        EXPECT_EQ(confined->LabirScale, scale) << json;
        EXPECT_EQ(confined->WallWidht, wallWidth) << json;
        EXPECT_EQ(confined->WallHieght, wallHeight) << json;
        EXPECT_EQ(confined->WayWidht, wayWidth) << json;
    }

    // These are refused outright, not moved to the nearest size. The last number is 2^32 + 6,
    // which would pass as 6 if it were cut to 32 bits before the check.
    for (const char* bad : {"", "[]", "{", R"({"LabirWidht":41})", R"({"LabirLeng":"6"})", R"({"WayWidht":0})",
                            R"({"WallWidht":1e99})", R"({"LabirWidht":4294967302})"})
        EXPECT_FALSE(QdFileLabirOptions::fromJson(bad)) << bad;
}

}  // namespace
}  // namespace taltrove
