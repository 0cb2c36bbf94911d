/*
 * Turns rows of prop tables into catalogue entries and supplies the grid snapping and printed
 * materials that object families share. The three functions that add tables differ in their
 * category and in the behaviour that they give a model once it has been placed. defineObjects
 * calls the families' definitions one after another.
 */
#include "content/objects/Objects.h"

#include "content/objects/Families.h"
#include "editor/QdItemGrid.h"
#include "engine/render/Material.h"

namespace taltrove::content {

void addTable(Qd_CategoryType category, const std::string& collection, std::span<const Prop> table,
              void (*giveBehaviour)(SceneObject&, Substance)) {
    for (const Prop& prop : table) {
        // The builder refers to the row itself, so the table behind the span must outlive the
        // catalogue entry; a local array would leave it dangling. The model is made inside the
        // builder, not on registration.
        Catalogue::add({category, prop.key, collection, [&prop, giveBehaviour](SceneObject& root) {
                            makePlaceable(root, prop.model().centred().on(0, 0, 0),
                                          {.collision = prop.collision, .mass = prop.mass});
                            giveBehaviour(root, prop.substance);
                        }});
    }
}

void addProps(const std::string& collection, std::span<const Prop> props) {
    addTable(Qd_CategoryType::Object, collection, props, makeSolid);
}

void addBuildingElements(const std::string& collection, std::span<const Prop> elements) {
    addTable(Qd_CategoryType::Material, collection, elements, makeSolidAndSnapping);
}

void addBurstingTargets(const std::string& collection, std::span<const Prop> targets) {
    addTable(Qd_CategoryType::Target, collection, targets, makeBurstingTarget);
}

void makeSnapping(SceneObject& root) {
    // Metres; a wall panel of 2 by 3 m covers 8 by 12 whole steps.
    constexpr float step = 0.25f;
    QdItemGrid& grid = root.add<QdItemGrid>();
    grid.GridStepX = grid.GridStepY = grid.GridStepZ = step;
}

void makeSolidAndSnapping(SceneObject& root, Substance substance) {
    makeSolid(root, substance);
    makeSnapping(root);
}

MaterialPtr printed(const std::string& name, IVec2 pixels, std::uint32_t ground,
                    std::function<void(kit::Canvas&)> draw) {
    // The name is the key, so two different drawings must not share one. The maker copies its
    // arguments and does not depend on the caller's variables.
    return Resources::loadOrMake<Material>("Prints/" + name, [=] {
        const MaterialPtr made = Material::lit(colors::white, kit::drawnTexture(pixels, Color::hex(ground), draw));
        made->name = name;
        made->gloss = 0.3f;
        return made;
    });
}

void defineObjects() {
    defineBlocks();
    definePanels();
    defineStructures();
    defineFloors();
    defineLamps();
    defineTargets();
    defineGroceries();
    definePumpkins();
    defineBarrels();
    defineSeats();
    defineFurniture();
    defineEquipment();
    defineBoxes();
    defineCrockery();
    defineRocks();
    defineShelves();
    defineHangings();
    defineLitter();
    defineBroadleaves();
    defineEvergreens();
    defineGroundPlants();
    defineFlag();
}

}  // namespace taltrove::content
