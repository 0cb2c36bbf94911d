/*
 * Writes location files as text, opens them in the running game, and checks the objects that come
 * of them and the text that a save gives back. Small builders make the records, the links to a
 * parent and the heading, and tests damage a file by cutting or changing those strings. Files that
 * must be refused share one check, which also proves that the file on disk is left alone. Several
 * tests open one location after another, so what an earlier one left in the shared state meets the
 * next.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "LocationTest.h"
#include "content/objects/Catalogue.h"
#include "engine/host/Text.h"
#include "engine/math/Random.h"
#include "engine/terrain/Terrain.h"
#include "location/LocationKeys.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "play/QdRule.h"
#include "sky/DayNightController.h"
#include "texts/Notices.h"

namespace taltrove {
namespace {

using testing::HasSubstr;

class LocationFile : public LocationTest {
protected:
    // After the path and a 0 come position, angles and scale, three numbers each, then the index
    // of the material and one more number.
    static std::string block(int number, std::string_view fields = "50~10~50~0~0~0~1~1~1~0~-1") {
        return fmt::format("QdItem{}=QdiMaterial/QdiBlock50x50x25~0~{}\n", number, fields);
    }
    // The parent is named by kind and number: hung(1, 0) adds "Parent1=/QdiBlock50x50x25_ID0". It
    // may come later in the file, or not be there at all.
    static std::string hung(int number, int parent) {
        return block(number) + fmt::format("Parent{}=/QdiBlock50x50x25_ID{}\n", number, parent);
    }
    // The count is given apart from the records, so that a test can claim one that they do not
    // bear out.
    static std::string location(long long count, const std::string& lines) {
        return fmt::format("\nversion=12\nNumQdItems={}\n{}", count, lines);
    }
    static std::vector<QdItem*> items() { return Scenes::findComponents<QdItem>(); }
    static SceneObject* loaded(int index) { return &QdTerrainIO::allQdItems.at(index)->object(); }

    // The blank line that opens a file gives the leading space, and the empty rest after its last
    // newline gives the second space at the end.
    static std::string keysOf(std::string_view file) {
        std::string keys;
        for (std::string_view line : text::split(file, '\n')) keys.append(line.substr(0, line.find('='))).append(" ");
        return keys;
    }

    void expectRefusal(const std::string& terrain, const std::string& contents, const char* message,
                       const char* answer) {
        open(terrain, contents);
        EXPECT_TRUE(driver->sees(message)) << contents.substr(0, 80);
        // While the message is up, nothing of the refused file may be there to save.
        EXPECT_FALSE(QdTerrainIO::SaveTerrain("Test"));
        driver->click(answer);
        EXPECT_EQ(Scenes::activeName(), "StartMenu");
        // Not EXPECT_EQ, which would print both texts on a failure, and some of them run to
        // megabytes.
        EXPECT_TRUE(Files::read(pathOf(terrain)) == contents);
    }
};

TEST_F(LocationFile, OpensAsDescribedAndSavesTheSameNumbers) {
    open("Terrain01",
         location(2, block(0, "40~10~45~0~22.5~0~1.5~1.5~1.5~3~-1") + block(1, "41.5~11~45~15~90~30~0.5~1~2~1") +
                         "Parent1=/QdiBlock50x50x25_ID0\ncurrentTime=21\nTimeIsAutoTime=0\n"
                         "daySpeedMultiplier=0.3\nQdTeam2=3~4~3~2~\n"));
    ASSERT_EQ(items().size(), 2);
    EXPECT_EQ(loaded(1)->parent(), loaded(0));
    EXPECT_TRUE(isNear(loaded(1)->transform().position(), {41.5f, 11, 45}));
    EXPECT_EQ(items()[0]->getSelectMaterial(), items()[0]->MaterialList[3]);
    // With TimeIsAutoTime=0 the speed in force is 0, yet the 0.3 of the file must not be lost: the
    // save below still writes it.
    EXPECT_EQ(DayNightController::me1->daySpeedMultiplier, 0);

    QdGlbOptions::CurRule->isSaveInFile = false;
    const std::string saved = save();
    EXPECT_EQ(
        keysOf(saved),
        " version Terrain_name GameLevel PlayerPositionX PlayerPositionY PlayerPositionZ PlayerAnglesX PlayerAnglesY "
        "PlayerAnglesZ currentTime TimeIsAutoTime daySpeedMultiplier NumQdItems QdItem0 QdItem1 Parent1 "
        "QD_FPSController curPlayerNum QdTeam0 QdTeam1 QdTeam2 QdTeam3 QdTeam4 QdTeam5  ");
    // QdTeam2 came with four numbers and is saved with a fifth, 5. The second block came without
    // its last number and is saved with a negative one.
    for (const char* part : {"x25~0~40~10~45~0~22.5~0~1.5~1.5~1.5~3~-", "x25~0~41.5~11~45~15~90~30~0.5~1~2~1~-",
                             "\nParent1=/QdiBlock50x50x25_ID0\n", "\nQdTeam2=3~4~3~2~5~\n",
                             "\ncurrentTime=21\nTimeIsAutoTime=0\ndaySpeedMultiplier=0.3\n"})
        EXPECT_THAT(saved, HasSubstr(part));
}

TEST_F(LocationFile, SkipsDamagedRecordsAndKeepsTheWholeOnes) {
    // The claimed count is far above the seven records present. Record 6 is cut after
    // "50~10~50~0~", in the middle of its angles and without a newline.
    open("Terrain01",
         location(2'000'000'000,
                  block(0) + block(1, "50~10") + block(2, "NaN~10~50~0~0~0~1~1~1~0~-1") +
                      block(3, "1E+30~10~50~0~0~0~1~1~1~0~-1") + "QdItem4=QdColectionsDB~0~0~0~0~0~0~0~1~1~1~0\n" +
                      block(5, "50~10~50~0~0~0~1~1~1~-9~-1") + "currentTime=oops\n" + block(6).substr(0, 50)));
    EXPECT_EQ(items().size(), 2);
    EXPECT_NEAR(DayNightController::me1->currentTime, 10, 0.1);
}

TEST_F(LocationFile, DropsOnlyTheLinkThatClosesACycleAndBoundsTheDepth) {
    constexpr int chain = 1000;
    std::string lines = hung(0, 1) + hung(1, 2) + hung(2, 0) + hung(3, 3);
    // Objects 4 to 999 each hang on the next, and the last names a parent, 1000, that the file
    // lacks. Kept whole, this chain would put 995 blocks above object 4.
    for (int i = 4; i < chain; ++i) lines += hung(i, i + 1);
    open("Terrain01", location(chain, lines));

    SceneObject* terrain = &Terrain::active()->object();
    // Objects 0, 1 and 2 form a ring. Only the link from 2 back to 0 is dropped, so 2 hangs on the
    // terrain and the other two links stay.
    EXPECT_EQ(loaded(0)->parent(), loaded(1));
    EXPECT_EQ(loaded(1)->parent(), loaded(2));
    EXPECT_EQ(loaded(2)->parent(), terrain);
    EXPECT_EQ(loaded(3)->parent(), terrain);
    int depth = 0;
    for (const SceneObject* at = loaded(4); at; at = at->parent()) ++depth;
    EXPECT_LT(depth, 200);
}

TEST_F(LocationFile, EachCopyOfATemplateHangsTogetherByItself) {
    // The template below uses the numbers 0 and 1 again, so a link looked up in the whole location
    // could find a block outside its own copy.
    open("Terrain01", location(5, block(0) + block(1) + block(4)));
    const Path path = dataFolder / "Templ01~Pair~.kvsavtempl";
    ASSERT_TRUE(Files::write(path, location(2, block(0) + hung(1, 0))));
    QdFile pair(path, QdFilesType::Template);
    const std::int64_t counter = QdItem::CounterItem;

    for (int copy = 0; copy < 2; ++copy) {
        const SceneObject* group = QdTerrainIO::LoadTemplate(pair).made;
        ASSERT_TRUE(group);
        ASSERT_EQ(group->transform().childCount(), 1);
        EXPECT_EQ(group->transform().firstChild()->childCount(), 1);
    }
    EXPECT_GE(QdItem::CounterItem, counter);

    open("Terrain01", save());
    // The links must also survive a save: two blocks have one child each, not one block with both.
    EXPECT_EQ(std::ranges::count_if(items(), [](QdItem* item) { return item->transform().childCount() == 1; }), 2);
}

TEST_F(LocationFile, AGeneratedGroundReturnsBitForBit) {
    QdGlbOptions::GenTrn_MakeMetod = QdTerreinMakeMetod::diamond_square;
    openNew("Terrain_m3");
    const auto made = Terrain::active()->data;
    const std::string saved = save();
    // Heights take 4 bytes for each of 513 x 513 points, weights four numbers of 4 bytes for each
    // of 512 x 512 cells, and each of the two parts has 21 bytes more: 5,247,022 in all.
    EXPECT_EQ(saved.size() - saved.find('\xAA'), 21 + 4 * 513 * 513 + 21 + 4 * 512 * 512 * 4);

    open("Terrain_m3", saved);
    // The data must be a new object, or the ground would be compared with itself.
    ASSERT_NE(Terrain::active()->data, made);
    EXPECT_TRUE(std::ranges::equal(Terrain::active()->data->heights().values(), made->heights().values()));
    EXPECT_TRUE(std::ranges::equal(Terrain::active()->data->weights().values(), made->weights().values()));

    expectRefusal("Terrain_m3", saved.substr(0, saved.size() - 1), "File read error", "Ok");
    // At this resolution the heights alone would need more bytes than a signed 64-bit number can
    // hold.
    expectRefusal("Terrain_m3", text::replaced(saved, "Resolution=513", "Resolution=2147483647"), "File read error",
                  "Ok");
}

TEST_F(LocationFile, AFileThatCannotBeReadEndsInAMessageAndStaysAsItIs) {
    expectRefusal("Terrain01", "", "File read error", "Ok");
    expectRefusal("Terrain01", "no location at all", "It is not a game file, or it is damaged.", "Ok");
    // A newer version is answered with "No" rather than "Ok", and that too must lead back to the
    // menu.
    expectRefusal("Terrain01", "\nversion=13\n", "newer than the current application", "No");
}

TEST_F(LocationFile, TheLargestLocationThatCanBeWrittenOpensAndOneMoreObjectIsRefused) {
    std::string blocks;
    // The blocks stand in rows of 300, 0.3 apart: number 301 is at x 5.3 and z 5.3. The division
    // by 300 is of whole numbers, so z changes only from row to row.
    for (int i = 0; i < locationKey::mostItems; ++i)
        blocks += block(i, fmt::format("{}~10~{}~0~0~0~1~1~1~0~-1", 5 + i % 300 * 0.3, 5 + i / 300 * 0.3));
    open("Terrain01", location(locationKey::mostItems, blocks));
    EXPECT_EQ(items().size(), std::size_t(locationKey::mostItems));
    // One copy on top of a full location. The writer keeps the same limit as the reader, so it
    // does not save what could not be opened again.
    Templates::load("QdiMaterial/QdiBlock50x50x25")->copy();
    const FileOutcome saved = QdTerrainIO::SaveTerrain("Test");
    EXPECT_EQ(saved.refusal, FileRefusal::tooManyObjects);
    EXPECT_THAT(writeFailureAbout("Test", saved.refusal), HasSubstr("at most 100,000."));

    QdSceenRetSteck::Clear();
    // Refused before any object is made, and before the counts of lines or records could take the memory
    expectRefusal("Terrain01", location(locationKey::mostItems + 1, blocks + block(locationKey::mostItems)),
                  "It holds more objects than a location may: at most 100,000.", "Ok");
    // With a count of 0, only the lines can be too many: 1,201,001 newlines, and three more from
    // the heading.
    expectRefusal("Terrain01", location(0, std::string(locationKey::mostLines + 1, '\n')),
                  "It has more lines than a location may: at most 1,201,000.", "Ok");
}

TEST_F(LocationFile, AFailedSaveTellsItsOwnReason) {
    openNew("Terrain01");
    // A folder now stands where the file would go; the check after the names shows that no save
    // removed it.
    std::filesystem::create_directories(pathOf("Terrain01"));
    EXPECT_EQ(QdTerrainIO::SaveTerrain("Test").refusal, FileRefusal::inTheWay);
    // Refused before any write, each for its own reason and none for that of the failure before
    const std::pair<std::string, FileRefusal> names[] = {
        {"..", FileRefusal::badName}, {"", FileRefusal::blankName}, {std::string(201, 'x'), FileRefusal::longName}};
    for (const auto& [name, refusal] : names) EXPECT_EQ(QdTerrainIO::SaveTerrain(name).refusal, refusal) << name;
    EXPECT_TRUE(Files::isFolder(pathOf("Terrain01")));

    open("Terrain02", "no location at all");  // refused, which leaves nothing of it to save
    EXPECT_EQ(QdTerrainIO::SaveTerrain("Test").refusal, FileRefusal::nothingToSave);
}

TEST_F(LocationFile, TheEditorKeepsTheChosenCharacterAndAGameAlwaysGetsOne) {
    const std::string file = location(1, "QdItem0=QdiPeopls/A03~0~50~9.4~50~0~0~0~1~1~1~0~-1\ncurPlayerNum=0\n");
    QdGlbOptions::isUseSaveAvatar = false;
    // The file names object 0 as the player, but here the player is the editor's own. The save
    // must still write the 0 and not lose the choice.
    open("Terrain01", file);
    EXPECT_EQ(&QdGlbOptions::CurPlayer->object(), QdMenuManager::me1->PlayerFPC.get());
    EXPECT_THAT(save(), HasSubstr("\ncurPlayerNum=0\n"));

    QdGlbOptions::isUseSaveAvatar = true;
    open("Terrain01", file, GameType::OnePlayer);
    EXPECT_EQ(QdGlbOptions::CurPlayer->get<QdItem>()->PrefabName, "QdiPeopls/A03");

    QdGlbOptions::CurRule->startID = "ID_of_the_last_game";
    // Object 0 is a block here and cannot be played, so the game has to supply the default
    // character. Opening must also clear the ID set just before.
    open("Terrain01", location(1, block(0) + "curPlayerNum=0\n"), GameType::OnePlayer);
    EXPECT_EQ(QdGlbOptions::CurPlayer->get<QdItem>()->PrefabName, QdGlbOptions::AvatarPrefabName);
    EXPECT_EQ(QdGlbOptions::CurRule->startID, "");
}

TEST_F(LocationFile, SurvivesHostileValuesInEveryField) {
    std::string lines;
    int count = 0;
    for (const char* key :
         {"PM", "QdiChest01", "QdTargetTurret_1", "QdiCaruselCub", "QdiPopUpTarget01", "flag_team", "D02"})
        lines += fmt::format("QdItem{}={}~0~{}~10~40~0~0~0~1~1~1~0~-1\n", count, content::Catalogue::pathOf(key),
                             30 + 3 * count),
            ++count;
    open("Terrain01", location(count, lines));
    ASSERT_EQ(std::ssize(items()), count);
    const std::string sound = save();

    const char* hostile[] = {"",       "-1",    "0",   "2147483647", "-2147483648", "3E+38",
                             "-3E+38", "1E-40", "999", "inf",        "~",           "/"};
    // The fixed seed gives the same changes on each run, so a failure can be repeated.
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        std::string file = sound;
        for (int change = 0; change < 25; ++change) {
            // The search starts at 20 or later, past the version line. If no sign follows, npos +
            // 1 wraps to 0 and the value goes in at the start of the file.
            const std::size_t field = file.find_first_of("=~", random.integer(20, int(file.size()) - 4)) + 1;
            // The old value ends at the next "~" or newline, so "~0~" may become "~inf~". Putting
            // in "~" itself shifts the later fields by one.
            file.replace(field, file.find_first_of("~\n", field) - field, random.pick(hostile));
        }
        open("Terrain01", file, round % 2 ? GameType::Editor : GameType::OnePlayer);
        // Running on for a moment lets the objects use the values they were given, beyond merely
        // reading them.
        driver->wait(0.2f);
    }
}

}  // namespace
}  // namespace taltrove
