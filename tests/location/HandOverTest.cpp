#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <regex>

#include "LocationTest.h"
#include "core/QdMsg.h"
#include "engine/host/SingleCopy.h"
#include "location/QdReciveMenuUI.h"
#include "support/Starts.h"

namespace taltrove {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// Later starts, each with a location file of its own, made at the same moment.
class Starts {
public:
    Starts(const Path& folder, const Path& data, int count, const Path& script = "/dev/null") {
        for (int i = 1; i <= count; ++i) {
            files.push_back((folder / fmt::format("Terrain01~Q{}~.kvsavlocat", i)).native());
            EXPECT_TRUE(Files::write(files.back(), "\nversion=12\n"));
        }
        for (int i = 0; i < count; ++i)
            starts.push_back(std::make_unique<Start>(
                std::vector<std::string>{"--verbose", "--data-dir", data.native(), files[std::size_t(i)]},
                folder / fmt::format("errors{}.txt", i), script));
    }

    bool haveEnded() const {
        return std::ranges::all_of(starts, [](const auto& start) { return start->hasEnded(); });
    }

    std::vector<std::string> files;
    std::vector<std::unique_ptr<Start>> starts;
};

class HandedOver : public LocationTest {
protected:
    /// Runs frames, as a copy in a window would, until the starts have ended.
    void framesUntilEnded(Starts& starts) {
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (!starts.haveEnded() && std::chrono::steady_clock::now() < giveUp) driver->frame();
    }

    /// The files that the received-file screen offers, one after another, each left with "back".
    std::vector<std::string> offered() {
        std::vector<std::string> files;
        driver->settle();
        while (Scenes::activeName() == QdReciveMenuUI::sceneName) {
            files.push_back(QdReciveMenuUI::ReciveUri);
            driver->key(Key::Escape);
            driver->settle();
        }
        return files;
    }
};

TEST_F(HandedOver, ThreeStartsAtOnceAreEachOfferedInTurn) {
    Starts starts{scratch.path, dataFolder, 3};
    framesUntilEnded(starts);
    for (const auto& start : starts.starts) EXPECT_EQ(start->finish(), 0) << start->errors();
    EXPECT_THAT(offered(), testing::UnorderedElementsAreArray(starts.files));
    EXPECT_EQ(Scenes::activeName(), "StartMenu");
    EXPECT_FALSE(SingleCopy::queue().first());
}

TEST_F(HandedOver, SixStartsOnAnEmptyFolderAreEachOfferedTheWinnersOwnFirst) {
    const Path folder = scratch.path / "empty";
    // The others start in real time, which may be long on a busy machine, while the game's own clock runs ahead.
    std::string script;
    for (int i = 0; i < 6; ++i) script += "await ReciveMenu 60\nkey Escape\n";
    ASSERT_TRUE(Files::write(scratch.path / "script", script + "scene StartMenu\n"));
    Starts starts{scratch.path, folder, 6, scratch.path / "script"};
    const auto giveUp = std::chrono::steady_clock::now() + 120s;
    while (!starts.haveEnded() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(20ms);

    const std::regex received{"receive URI: '([^']*)'"};
    int winners = 0;
    for (std::size_t i = 0; i < starts.starts.size(); ++i) {
        Start& start = *starts.starts[i];
        const std::string errors = start.errors();
        EXPECT_EQ(start.finish(), 0) << errors;
        std::vector<std::string> offered;
        for (auto match = std::sregex_iterator{errors.begin(), errors.end(), received}; match != std::sregex_iterator{};
             ++match)
            offered.push_back((*match)[1]);
        if (offered.empty()) continue;
        ++winners;
        EXPECT_EQ(offered.front(), starts.files[i]) << "the winning start's own file comes first";
        EXPECT_THAT(offered, testing::UnorderedElementsAreArray(starts.files));
    }
    EXPECT_EQ(winners, 1);
}

TEST_F(HandedOver, AStartToldNoIsNeverOffered) {
    // The copy is busy for longer than a start waits, then goes on drawing frames.
    Starts late{scratch.path, dataFolder, 1};
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!late.haveEnded() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(late.starts[0]->finish(), 1);
    EXPECT_THAT(late.starts[0]->errors(), HasSubstr("did not answer in time"));
    driver->wait(1);
    driver->settle();
    EXPECT_EQ(Scenes::activeName(), "StartMenu");
    EXPECT_FALSE(SingleCopy::queue().first());

    // While a location is open, files wait; one too many is refused, and says so.
    openNew("Terrain01");
    while (SingleCopy::queue().add("waiting")) continue;
    Starts tooMany{scratch.path / "more", dataFolder, 1};
    framesUntilEnded(tooMany);
    EXPECT_EQ(tooMany.starts[0]->finish(), 1);
    EXPECT_THAT(tooMany.starts[0]->errors(), HasSubstr("64 files are waiting there already"));
    for (std::size_t i = 0; i < HandOverQueue::mostWaiting; ++i, SingleCopy::queue().takeFirst())
        EXPECT_EQ(SingleCopy::queue().first(), "waiting");
    EXPECT_FALSE(SingleCopy::queue().first());
}

TEST_F(HandedOver, FilesLeftOutOfAFullQueueAreNamedToThePlayer) {
    // The received-file screen is up, so the files behind it wait; the queue fills.
    ASSERT_TRUE(SingleCopy::queue().add((scratch.path / "Terrain01~First~.kvsavlocat").native()));
    driver->wait(1);
    driver->settle();
    ASSERT_EQ(Scenes::activeName(), QdReciveMenuUI::sceneName);
    for (std::size_t i = 0; i < HandOverQueue::mostWaiting; ++i) ASSERT_TRUE(SingleCopy::queue().add("waiting"));
    Starts refused{scratch.path, dataFolder, 1};
    framesUntilEnded(refused);
    EXPECT_EQ(refused.starts[0]->finish(), 1);
    driver->settle();
    EXPECT_THAT(QdMsg::ErrorTxt, HasSubstr("so this one was left out. Open it again later:\nTerrain01~Q1~.kvsavlocat"));

    // Files dropped while that is read are told once it is answered.
    for (int i = 1; i <= 7; ++i) driver->dropFile((scratch.path / fmt::format("Dropped{}.kvsavlocat", i)).native());
    EXPECT_THAT(QdMsg::ErrorTxt, Not(HasSubstr("Dropped")));
    driver->key(Key::Return);
    driver->settle();
    EXPECT_THAT(QdMsg::ErrorTxt,
                HasSubstr("so 7 were left out, this one first. Open them again later:\nDropped1.kvsavlocat"));
    driver->key(Key::Return);
    driver->settle();
    EXPECT_TRUE(QdMsg::ErrorTxt.empty()) << QdMsg::ErrorTxt;
    EXPECT_FALSE(SingleCopy::queue().hasLeftOut());
    EXPECT_EQ(SingleCopy::queue().size(), HandOverQueue::mostWaiting);
}

}  // namespace
}  // namespace taltrove
