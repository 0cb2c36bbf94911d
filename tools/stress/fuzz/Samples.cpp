/*
 * Gives the readers their common tools: a sample game rich in rules and machines, its saved text,
 * a way to plant an input as a file, and a short burst of play. Readers typically start or open a
 * scene, play briefly and then save, so that damaged data passes through loading, running and
 * saving.
 */
#include "stress/fuzz/Samples.h"

#include "drive/Range.h"
#include "location/LocationKeys.h"
#include "location/QdTerrainIO.h"

namespace taltrove::stress {

void startSampleGame(Session& session) {
    Range range;
    QdRule& rule = range.rule;
    rule.isLimitScope = rule.isLimitTime = rule.isLimitShot = rule.isLimitTargets = rule.isLimitHealthy = true;
    rule.LimitShot = 20;
    range.put("PM", {-1, 1, 1});
    range.put("MetalDoor", {2, 1, 2});
    range.put("QdiTarget01", {0, 1, 4});
    range.put("QdiCaruselCub", {-2, 1, 3});
    // These two are set to go at once, for a fuzzed game lasts less than a second.
    range.set(locationKey::turret, range.put("QdTargetTurret_1", {3, 0, 5}), "10~0~0.1~0~9~11~0~0");
    range.set(locationKey::popUpTarget, range.put("QdiPopUpTarget01", {-3, 0, 5}), "0~900~0.1~0.1~0~0~0~0~0~0");
    range.play(session.driver);
}

std::string savedScene() {
    QdFile file;
    file.type = QdFilesType::SaveGame;
    file.GameLevel = 1;
    return QdTerrainIO::composeLocation(file);
}

std::shared_ptr<QdFile> plantFile(const std::string& terrain, QdFilesType type, std::string_view content) {
    auto file = std::make_shared<QdFile>("", type, QdFileSubCateogory::User);
    // The name is fixed, so a new file replaces the last one of the same terrain and type and the
    // folder stays small.
    file->name = "Fuzzed";
    file->path.clear();
    file->setTerrain(terrain);
    plant(file->getFullFileName(), content);
    return file;
}

void playBriefly(Driver& driver) {
    constexpr int playsPerPicture = 16;
    constexpr Key keys[] = {Key::W, Key::MouseLeft, Key::E, Key::Space, Key::R, Key::G};
    // Counts over the whole process, so pictures come at plays 16, 32 and so on, whichever scene
    // is open.
    static int plays = 0;

    driver.wheel(1);
    for (const Key key : keys) driver.down(key);
    driver.look({40, 40});
    driver.wait(0.5f);
    // Every key goes up again, or it would still be held in the next scene.
    for (const Key key : keys) driver.up(key);
    if (++plays % playsPerPicture == 0) driver.engine.screenshot();
}

}  // namespace taltrove::stress
