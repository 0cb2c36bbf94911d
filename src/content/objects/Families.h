#pragma once

#include <span>

#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"
#include "content/materials/Materials.h"
#include "content/objects/Behaviours.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Placeable.h"

/// What the files that define families of objects have in common.
namespace taltrove::content {

/// A thing that is no more than its model.
struct Prop {
    const char* key;
    kit::Model (*model)();
    Substance substance;
    Collision collision = Collision::Box;
    float mass = 0;
};

/// Adds a table, which must outlive the game. Each model gets its origin at the middle of its bottom.
void addTable(Qd_CategoryType category, const std::string& collection, std::span<const Prop> table,
              void (*giveBehaviour)(SceneObject&, Substance));
void addProps(const std::string& collection, std::span<const Prop> props);
void addBuildingElements(const std::string& collection, std::span<const Prop> elements);
void addBurstingTargets(const std::string& collection, std::span<const Prop> targets);

/// Makes an item snap face to face with others in grid mode.
void makeSnapping(SceneObject& root);
void makeSolidAndSnapping(SceneObject& root, Substance substance);

/// A shared material with a picture on it: a label, a sign, a dial.
MaterialPtr printed(const std::string& name, IVec2 pixels, std::uint32_t ground,
                    std::function<void(kit::Canvas&)> draw);

void defineBlocks();
void definePanels();
void defineStructures();
void defineFloors();
void defineGroundPlants();
void defineBroadleaves();
void defineEvergreens();
void defineLamps();
void defineBarrels();
void defineSeats();
void defineFurniture();
void defineEquipment();
void defineBoxes();
void defineHangings();
void defineLitter();
void defineRocks();
void defineShelves();
void defineCrockery();
void defineFlag();
void defineTargets();
void defineGroceries();
void definePumpkins();

}  // namespace taltrove::content
