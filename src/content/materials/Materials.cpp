/*
 * Keeps the names of the materials by family and turns them into lists to choose from.
 * defineMaterials has to run first: it fills the lists and hands each recipe to Resources under
 * the folder's path. Lookups go through the same path, and a family's list is put together from
 * its names at each call, in the order of definition.
 */
#include "content/materials/Materials.h"

#include <map>

#include "content/materials/Families.h"
#include "engine/scene/Resources.h"

namespace taltrove::content {
namespace {

constexpr std::string_view folder = "Materials/";

std::map<MaterialFamily, std::vector<std::string>>& families() {
    static std::map<MaterialFamily, std::vector<std::string>> names;
    return names;
}

std::vector<MaterialPtr> materialsOf(MaterialFamily family) {
    std::vector<MaterialPtr> list;
    for (const std::string& name : families()[family]) list.push_back(material(name));
    return list;
}

}  // namespace

void defineMaterial(MaterialFamily family, const std::string& name, std::function<MaterialPtr()> recipe) {
    families()[family].push_back(name);
    Resources::define<Material>(std::string(folder) + name, [name, recipe = std::move(recipe)] {
        // The result is dereferenced at once, so a recipe must not return null.
        const MaterialPtr made = recipe();
        made->name = name;
        return made;
    });
}

MaterialPtr laidInMetres(Mapping mapping, float metres, float gloss, TexturePtr pattern) {
    const MaterialPtr made = Material::lit(colors::white, std::move(pattern));
    made->mapping = mapping;
    // Repeats per metre: 0.5 metres gives 2. `metres` must not be zero.
    made->tiling = Vec2(1 / metres);
    made->gloss = gloss;
    return made;
}

float relief(const kit::Patch& patch, float joint, float width) {
    // The rim is full up to `joint` and gone at joint + width. On it the top of a patch, from a
    // local.y of 0.375, gets 1.152, the middle 0.9 and the bottom 0.648, while the inside stays at
    // 1.
    const float onRim = 1 - progress(joint, joint + width, patch.edge);
    return 1 + onRim * (0.42f * std::clamp(patch.local.y * 1.6f, -0.6f, 0.6f) - 0.1f);
}

void defineMaterials() {
    // Without this, a second call would append every name again.
    families().clear();
    defineMasonry();
    defineTiles();
    defineRoofing();
    defineCoatings();
    defineGlass();
    defineTargetSheets();
}

MaterialPtr material(std::string_view name) {
    return Resources::load<Material>(std::string(folder).append(name));
}

std::vector<std::string> materialNames() {
    std::vector<std::string> all;
    // The map is sorted by the enum, so walls come first whatever the order of definition.
    for (const auto& [family, names] : families()) all.insert(all.end(), names.begin(), names.end());
    return all;
}

std::vector<MaterialPtr> wallMaterials() {
    return materialsOf(MaterialFamily::Wall);
}

std::vector<MaterialPtr> tileMaterials() {
    return materialsOf(MaterialFamily::Tile);
}

std::vector<MaterialPtr> roofMaterials() {
    return materialsOf(MaterialFamily::Roof);
}

std::vector<MaterialPtr> colourMaterials() {
    return materialsOf(MaterialFamily::Colour);
}

std::vector<MaterialPtr> glassMaterials() {
    return materialsOf(MaterialFamily::Glass);
}

std::vector<MaterialPtr> doorMaterials() {
    return materialsOf(MaterialFamily::Door);
}

std::vector<MaterialPtr> targetMaterials() {
    return materialsOf(MaterialFamily::Target);
}

std::vector<MaterialPtr> appleMaterials() {
    return materialsOf(MaterialFamily::Apple);
}

}  // namespace taltrove::content
