/*
 * Examines the packaged levels, locations, templates and maze presets for faults that a player
 * would see. One test installs them and checks their number and numbering; the others build the
 * blueprint of each file and study its pieces as bounding boxes. The helpers find pieces without
 * support, upright boxes and faces in one plane. A failure names the file by its trace and the
 * piece by its place relative to the start.
 */
#include <gtest/gtest.h>

#include "content/builtin/Recipes.h"
#include "engine/host/Log.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdFiles.h"
#include "support/GameTest.h"

namespace taltrove {
namespace {

using namespace builtin;
using enum QdFilesType;

class BuiltInFiles : public GameTest {
protected:
    // Starts the game, then hands `check` the blueprint of each level, location and template. The
    // blueprint is only sure to live during the call, so `check` must keep no pointer into it.
    template <class Check>
    void checkEveryBlueprint(Check check) {
        start();
        for (const QdFilesType type : {LocationsLVL, Locations, Template}) {
            for (const auto& file : QdFiles::getFileList(type)) {
                SCOPED_TRACE(file->name);
                check(*blueprintOf(*file));
            }
        }
    }
};

std::string describe(const Piece& piece, const Blueprint& blueprint) {
    const Vec3 place = piece.bounds.center() - blueprint.start->position();
    return fmt::format("{} at {:.2f} {:.2f} {:.2f} from the start", piece.key, place.x, place.y, place.z);
}

/// Those that touch neither the ground nor anything that does.
std::vector<const Piece*> floatingPieces(const Blueprint& blueprint) {
    // Gaps of up to 5 cm still count as contact.
    constexpr float play = 0.05f;
    std::vector<const Piece*> carried, loose;
    for (const Piece& piece : blueprint.pieces) {
        const float ground = blueprint.groundHeight({piece.position.x, piece.position.z});
        (piece.bounds.min.y < ground + play ? carried : loose).push_back(&piece);
    }
    // Spreads the support outwards from the pieces on the ground. `carried` grows during the loop,
    // so it is walked by index: an iterator would be invalidated by the insertion. The loop ends
    // when no piece that was reached touches a loose one.
    for (std::size_t i = 0; i < carried.size(); ++i) {
        const Bounds reach = carried[i]->bounds.grown(play);
        // Pieces that do not touch go to the front, and the returned range at the back holds those
        // that do. They must be copied to `carried` before they are erased from `loose`.
        const auto touching =
            std::ranges::partition(loose, [&](auto* piece) { return !piece->bounds.overlaps(reach); });
        carried.insert(carried.end(), touching.begin(), touching.end());
        loose.erase(touching.begin(), touching.end());
    }
    return loose;
}

/// Its faces are those of its bounds.
bool isSquareBox(const Piece& piece) {
    // Quarter turns only swap or negate the components, so their absolute values stay 1, 1, 1. A
    // turn of 45 degrees about the vertical gives about 1.41, 1, 0 and is refused.
    const Vec3 way = glm::abs(piece.rotation * Vec3{1, 1, 1});
    const bool isBox =
        piece.key == std::string_view{thing::brickBlock} || piece.key == std::string_view{thing::floorTile};
    return isBox && distance(way, Vec3{1}) < 0.001f;
}

/// Whether a side or the top of one lies in that of the other.
bool shareAFace(const Bounds& a, const Bounds& b) {
    constexpr float hair = 0.002f, noticeable = 0.03f;
    // Each box shrinks by 1.5 cm on every side, so two that merely stand side by side, or overlap
    // by less than 3 cm, are no match.
    if (!a.grown(-noticeable / 2).overlaps(b.grown(-noticeable / 2))) return false;
    const Vec3 highGap = glm::abs(a.max - b.max), lowGap = glm::abs(a.min - b.min);
    // `lowGap.y` is left out on purpose of the rule above: undersides in one plane do not count.
    return std::min({highGap.x, highGap.y, highGap.z, lowGap.x, lowGap.z}) < hair;
}

/// The level's own guns, which lie about for the player to pick up.
bool isGun(const Piece& piece) {
    using namespace thing;
    constexpr std::string_view guns[] = {assaultRifle,  carbine,         battleRifle, machineGun,
                                         marksmanRifle, boltActionRifle, heavyRifle};
    return std::ranges::find(guns, std::string_view{piece.key}) != std::end(guns);
}

TEST_F(BuiltInFiles, ShowTheGunThatALevelNeedsInItsStartView) {
    // Limits to either side of the middle of the view, so a gun may lie up to 25 degrees left or
    // right and 28 up or down.
    constexpr float halfWidth = 25, halfHeight = 28;  // degrees: well inside the view, not at its edge
    start();
    for (const auto& file : QdFiles::getFileList(LocationsLVL)) {
        const auto blueprint = blueprintOf(*file);
        for (const Piece& piece : blueprint->pieces) {
            if (!isGun(piece)) continue;
            SCOPED_TRACE(file->name);
            const Vec3 eye = blueprint->start->position() + axis::up * 1.6f;
            // Undoes the heading of the start, so that z points ahead of the player, x sideways
            // and y up. The angles below are then measured from straight ahead.
            const Vec3 way =
                glm::inverse(fromEuler({0, blueprint->start->heading(), 0})) * (piece.bounds.center() - eye);
            // Checked on its own because a gun behind the player would otherwise show only as a
            // large angle.
            EXPECT_GT(way.z, 0) << describe(piece, *blueprint);
            EXPECT_LT(glm::degrees(std::atan2(std::abs(way.x), way.z)), halfWidth) << describe(piece, *blueprint);
            EXPECT_LT(glm::degrees(std::atan2(std::abs(way.y), way.z)), halfHeight) << describe(piece, *blueprint);
        }
    }
}

TEST_F(BuiltInFiles, AreAllInstalledAtTheFirstStart) {
    start();
    for (const auto& [type, count] :
         {std::pair{LocationsLVL, packagedLevelCount()}, {Locations, 7}, {Template, 23}, {LibirintPreset, 2}}) {
        QdFiles installed(type);
        installed.load();
        ASSERT_EQ(installed.Count(), count);
        for (int i = 0; i < count; ++i) {
            QdFile& file = *installed.FileList[i];
            SCOPED_TRACE(file.name);
            // A preset has to parse as maze options. Levels are numbered from 1 in the order of
            // the list, and files of the other types carry -1.
            if (type == LibirintPreset)
                EXPECT_TRUE(QdFileLabirOptions::fromJson(file.Load()));
            else
                EXPECT_EQ(file.GameLevel, type == LocationsLVL ? i + 1 : -1);
        }
    }
    EXPECT_EQ(Log::warningCount(), 0);
}

TEST_F(BuiltInFiles, HoldNothingThatFloats) {
    checkEveryBlueprint([](const Blueprint& blueprint) {
        for (const Piece* piece : floatingPieces(blueprint)) ADD_FAILURE() << describe(*piece, blueprint);
    });
}

TEST_F(BuiltInFiles, HoldNoFacesThatFlicker) {
    checkEveryBlueprint([](const Blueprint& blueprint) {
        std::vector<const Piece*> boxes;
        for (const Piece& piece : blueprint.pieces) {
            if (!isSquareBox(piece)) continue;
            // Compares each box with those before it, so each pair is seen once. Two boxes of the
            // same look may share a face, since it makes no visible difference which of them is
            // drawn.
            for (const Piece* other : boxes)
                EXPECT_FALSE(std::string_view{piece.look} != other->look && shareAFace(piece.bounds, other->bounds))
                    << describe(piece, blueprint) << " and " << describe(*other, blueprint);
            boxes.push_back(&piece);
        }
    });
}

}  // namespace
}  // namespace taltrove
