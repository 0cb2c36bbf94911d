/*
 * Turns a blueprint into the text of a location file by acting it out in the running engine. An
 * empty editor scene is opened on the blueprint's terrain, the pieces are copied into it, the
 * builder is moved to the start, and the rule, hour and calendar are set before the game's own
 * save code composes the result. Everything passes through the live scene and globals such as
 * `QdGlbOptions::CurRule`, so the scene has to be loaded before anything is placed or set.
 */
#include "pack/LocationPacker.h"

#include <stdexcept>

#include "character/vok_zel_FirstPersonController.h"
#include "content/builtin/kit/Blueprint.h"
#include "content/objects/Catalogue.h"
#include "core/QdGlbOptions.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "location/QdFile.h"
#include "location/QdItem.h"
#include "location/QdTerrainIO.h"
#include "play/QdMenuManager.h"
#include "play/QdRule.h"
#include "play/QdiCaruselBehaviour.h"
#include "sky/DayNightController.h"
#include "sky/QdCalendarGUI.h"

namespace taltrove {
namespace {

using namespace builtin;

void openEmptyEditor(Engine& engine, const std::string& terrain) {
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::None;  // which the scene takes for a new location
    Scenes::load(terrain);
    engine.finishLoading();
    engine.step(0.01);
}

// The number counts within the item's own list, so the same look can have another index on another
// item. A look that the list lacks throws, which ends the composing.
int indexOfLook(const QdItem& item, const Piece& piece) {
    const auto found = std::ranges::find(item.MaterialList, piece.look, &Material::name);
    if (found == item.MaterialList.end())
        throw std::invalid_argument(fmt::format("\"{}\" does not come in \"{}\"", piece.key, piece.look));
    return int(found - item.MaterialList.begin());
}

void build(const std::vector<Piece>& pieces) {
    std::vector<SceneObject*> built;
    for (const Piece& piece : pieces) {
        SceneObject& object =
            Templates::load(content::Catalogue::pathOf(piece.key))->copy(piece.position, piece.rotation);
        object.transform().setLocalScale(piece.scale);
        QdItem& item = *object.get<QdItem>();
        if (piece.look) item.setSelectMaterial(indexOfLook(item, piece));
        // The carousel is an index into `built`, so it must come earlier in the blueprint than its
        // riders. A negative index means that the piece rides none.
        if (piece.carousel >= 0)
            object.transform().setParent(built[piece.carousel]->get<QdiCaruselBehaviour>()->CaruselHead.get());
        // Adjustments come last, so that they find the piece with its material and parent already
        // set.
        for (const auto& adjust : piece.adjustments) adjust(object);
        built.push_back(&object);
    }
}

// A goal of zero or less switches its limit off. With a score of 0 and 12 shots, `isLimitScope` is
// false and `LimitScope` stays 0, while `isLimitShot` is true and `LimitShot` is 12.
std::shared_ptr<QdRule> ruleFor(const Goal& goal) {
    const auto limit = []<class Value>(Value wanted, bool& isOn, Value& field) {
        isOn = wanted > 0;
        if (isOn) field = wanted;
    };
    auto rule = std::make_shared<QdRule>();
    rule->LimitScope = 0;  // the texts of a defeat print it
    limit(goal.score, rule->isLimitScope, rule->LimitScope);
    limit(goal.targets, rule->isLimitTargets, rule->LimitTargets);
    limit(goal.shots, rule->isLimitShot, rule->LimitShot);
    limit(goal.seconds, rule->isLimitTime, rule->LimitTime);
    limit(goal.ticket, rule->isEntranceTicket, rule->EntranceTicket);
    return rule;
}

void placeBuilder(const Plot& start) {
    // The pose belongs to the middle of the body, so it is raised by half the standing height, and
    // by 0.05 more to leave a gap above the ground.
    constexpr float middleOfBody = vok::zel::vok_zel_FirstPersonController::standingHeight / 2 + 0.05f;
    QdMenuManager::me1->PlayerFPC->transform().setPose(start.up(middleOfBody).position(),
                                                       fromEuler(0, start.heading(), 0));
}

}  // namespace

std::string composeFile(Engine& engine, const Blueprint& blueprint, const QdFile& file) {
    openEmptyEditor(engine, blueprint.terrain);
    build(blueprint.pieces);
    placeBuilder(blueprint.start.value());
    QdGlbOptions::CurRule = ruleFor(blueprint.goal);
    QdGlbOptions::CurRule->isSaveInFile = file.type != QdFilesType::Template;
    DayNightController::me1->currentTime = blueprint.hour;
    QdMenuManager::calendar->isAutoTime = blueprint.doesTimePass;
    return QdTerrainIO::composeLocation(file);
}

}  // namespace taltrove
