/*
 * Checks settings, file access, launched programs and text conversion against a real POSIX system,
 * with pipes, permissions and a second process. The settings tests write or save a file in an
 * isolated data folder, open it again so that values come from disk and not from memory, and then
 * look at both the values and the files left behind. A file that can't be used as settings must be
 * moved aside under a new name, never lost.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "engine/host/SingleCopy.h"
#include "engine/host/Text.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

class Store : public IsolatedTest {
protected:
    const Path file = dataFolder / "settings.json";
};

TEST_F(Store, KeepsValuesAndTheirKinds) {
    Settings::setInt("level", 7);
    Settings::setFloat("volume", 0.1f);
    // The byte FF is never valid in UTF-8, yet the key has to survive the trip through the file.
    Settings::setString("name \xFF", "Пётр");
    ASSERT_TRUE(Settings::save());
    Settings::open(file);
    EXPECT_EQ(Settings::getInt("level"), 7);
    // Exact equality is meant: the number must be written with enough digits to read back as the
    // same float.
    EXPECT_EQ(Settings::getFloat("volume"), 0.1f);
    EXPECT_EQ(Settings::getString("name \xFF"), "Пётр");
    // A value of another kind counts as absent, so the fallback comes back.
    EXPECT_EQ(Settings::getInt("volume", -1), -1);
    EXPECT_EQ(Settings::getString("level", "none"), "none");
}

TEST_F(Store, KeepsEachDamagedFileAside) {
    // The first text breaks off, the second is valid JSON but not an object. Both count as
    // damaged.
    for (const char* content : {"{\"GameLevel\": 3", "[1]"}) {
        ASSERT_TRUE(Files::write(file, content));
        Settings::open(file);
        EXPECT_FALSE(Settings::has("GameLevel"));
    }
    EXPECT_EQ(Files::read(dataFolder / "settings.json.damaged"), "{\"GameLevel\": 3");
    // The second file gets a number, so it does not replace the first one.
    EXPECT_EQ(Files::read(dataFolder / "settings.json.damaged2"), "[1]");
}

TEST_F(Store, KeepsAFileFarLargerThanAnySettingsAsideAndNeverWritesItBack) {
    // The JSON is valid and holds a readable GameLevel, so only its size can be the reason to
    // refuse it.
    const std::string large = R"({"GameLevel": 3, "padding": ")" + std::string(4 * Settings::largestFile, 'x') + "\"}";
    ASSERT_TRUE(Files::write(file, large));
    Settings::open(file);
    EXPECT_FALSE(Settings::has("GameLevel"));
    Settings::setInt("GameLevel", 4);
    ASSERT_TRUE(Settings::save());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole text; the cut to 100
    // characters below does the same.
    EXPECT_TRUE(Files::read(dataFolder / "settings.json.damaged") == large);
    EXPECT_EQ(Files::read(file).value_or("").substr(0, 100), "{\n  \"GameLevel\": 4\n}\n");
}

TEST_F(Store, IgnoresWhatDoesNotFit) {
    // A reader that calls itself for each bracket could run out of stack at this depth.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    ASSERT_TRUE(Files::write(file, R"({"big": 99999999999, "huge": 1e300, "good": 1, "deep": )" + deep + "}"));
    Settings::open(file);
    // 99999999999 is beyond an int and 1e300 beyond a float, so both read as the fallback while
    // the rest of the file stays usable.
    EXPECT_EQ(Settings::getInt("big", 5), 5);
    EXPECT_EQ(Settings::getFloat("huge", 5), 5);
    EXPECT_EQ(Settings::getInt("good"), 1);
    Settings::setInt("good", 2);
    EXPECT_TRUE(Settings::save());
}

TEST_F(Store, DropsListsAndObjectsAndKeepsTheRest) {
    ASSERT_TRUE(Files::write(file, R"({"x": [1], "GameLevel": 4, "o": {"a": 1}, "currencySum": 900, "e": []})"));
    Settings::open(file);
    EXPECT_FALSE(Settings::has("x"));
    EXPECT_FALSE(Settings::has("o"));
    Settings::setInt("GameLevel", 5);
    ASSERT_TRUE(Settings::save());
    Settings::open(file);
    // Saving after the lists and objects were dropped must leave a file that opens again without
    // being set aside.
    EXPECT_FALSE(Files::isFile(dataFolder / "settings.json.damaged")) << *Files::read(file);
    EXPECT_EQ(Settings::getInt("GameLevel"), 5);
    EXPECT_EQ(Settings::getInt("currencySum"), 900);
}

using Disk = IsolatedTest;

TEST_F(Disk, FailuresAreReportedAndLeaveNothingBehind) {
    ASSERT_TRUE(Files::write(dataFolder / "folder/file", "old"));
    EXPECT_EQ(Files::write(dataFolder / "folder", "a folder is in the way").failure, FileFailure::inTheWay);
    EXPECT_EQ(Files::write(dataFolder / "folder/file/below", "a file is in the way").failure, FileFailure::inTheWay);
    EXPECT_EQ(Files::read(dataFolder / "folder/file"), "old");
    const auto isLeftOver = [](const auto& entry) {
        const Path name = entry.path().filename();
        return name != SingleCopy::lockName && name != SingleCopy::socketName && name != HandOverQueue::fileName;
    };
    // Apart from the names the running copy may use itself, only "folder" may remain, so the
    // failed writes left no partial files.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator{dataFolder}, isLeftOver), 1);

    ASSERT_TRUE(Files::createFolders(dataFolder / "pipes"));
    // Opening a pipe that has no writer normally blocks, so the read must refuse it instead of
    // waiting.
    ASSERT_EQ(mkfifo((dataFolder / "pipes/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(Files::read(dataFolder / "pipes/pipe"));
    EXPECT_TRUE(Files::list(dataFolder / "pipes").empty());
}

TEST_F(Disk, AFileThatCannotBeReadWholeSaysWhy) {
    const Path unreadable = dataFolder / "unreadable";
    ASSERT_TRUE(Files::write(unreadable, "secret"));
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    ASSERT_EQ(mkfifo((dataFolder / "pipe").c_str(), 0600), 0);
    ASSERT_TRUE(Files::write(dataFolder / "large", std::string(100, 'x')));
    // A path below a plain file is simply missing to a reader, whereas a write there reports that
    // something is in the way. The large file has 100 bytes, one over the limit of 99.
    const struct {
        Path file;
        FileFailure failure;
    } cases[] = {
        {dataFolder / "missing", FileFailure::missing},
        {dataFolder / "large/below", FileFailure::missing},
        {dataFolder, FileFailure::isFolder},
        {dataFolder / "pipe", FileFailure::notAFile},
        {"/dev/null", FileFailure::notAFile},
        {dataFolder / "large", FileFailure::tooLarge},
        // It says that it is empty, and then is not: as a file that grows while it is read.
        {"/proc/self/status", FileFailure::changing},
    };
    for (const auto& [file, failure] : cases) EXPECT_EQ(Files::readWhole(file, 99).failure, failure) << file;

    // Root may read anything, so the account that may not read it is another.
    const bool asAnother = ::geteuid() == 0;
    // Buffered output would otherwise be copied into the child along with the rest of the memory.
    std::fflush(nullptr);
    // Without root rights there is no fork: child is 0, and the branch below runs in the test
    // itself and returns. As root a real child runs it and answers by exit code: 0 for the
    // expected failure, 1 for another result, 2 if it could not change its account.
    const pid_t child = asAnother ? ::fork() : 0;
    if (child == 0) {
        if (asAnother && ::setuid(65534) != 0) _exit(2);
        const FileFailure failure = Files::readWhole(unreadable, 99).failure;
        // _exit skips destructors and exit handlers, so the child neither cleans up what belongs
        // to the parent nor goes on to further tests.
        if (asAnother) _exit(failure == FileFailure::notReadable ? 0 : 1);
        EXPECT_EQ(failure, FileFailure::notReadable);
        return;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as another account: " << status;
}

TEST(Launches, AProgramThatFailsAfterAWhileIsStillReported) {
    bool hasFailed = false;
    if (!Host::launch({"sh", "-c", "sleep 0.3; exit 1"}, [&] { hasFailed = true; }))
        return;  // a slow machine saw it at once
    // Up to 1000 rounds of 10 ms allow at least 10 s for a program that ends after 0.3 s.
    for (int tries = 0; tries < 1000 && !hasFailed; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Host::watchLaunches();
    }
    EXPECT_TRUE(hasFailed);
}

TEST(Texts, NumbersMustBeWholeAndFinite) {
    EXPECT_EQ(text::toInt(" +12 "), 12);
    EXPECT_EQ(text::toFloat("-1.5E-05"), -1.5e-5f);
    for (const char* bad : {"", "1.5", "1x", "99999999999", "+-1"}) EXPECT_FALSE(text::toInt(bad)) << bad;
    // 1e39 is refused because the largest float is about 3.4e38.
    for (const char* bad : {"", "nan", "inf", "1e39", "1,5"}) EXPECT_FALSE(text::toFloat(bad)) << bad;
}

TEST(Texts, BrokenUtf8IsReplacedByteByByte) {
    EXPECT_EQ(text::encode(text::decode("añЖ€😀")), "añЖ€😀");
    // The a takes one byte and the emoji four, so stepping back from offset 5 lands on 1.
    EXPECT_EQ(text::previousOffset("a😀ñ", 5), 1u);
    EXPECT_EQ(text::previousOffset("ñ\x80", 3), 2u) << "a stray byte is a character of its own";
    // C0 80 is an overlong form and E2 82 a sequence cut short; each of their bytes becomes its
    // own replacement character.
    EXPECT_EQ(text::decode("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(text::lowercase("AÑЁЖ"), "añёж");
}

}  // namespace
}  // namespace taltrove
