#include "content/builtin/kit/Blueprint.h"

#include "content/terrains/Landscape.h"

namespace taltrove::builtin {

Plot Blueprint::site(std::string_view name) {
    const content::Landscape* land = content::findLandscape(terrain);
    const Vec2 centre = (land ? land : findLandscape(terrain, content::plains()))->site(name).centre;
    return place(centre.x, centre.y);
}

Plot Blueprint::place(float x, float z) {
    return {*this, {x, groundHeight({x, z}), z}};
}

float Blueprint::groundHeight(Vec2 place) const {
    const content::Landscape* land = content::findLandscape(terrain);
    return land ? land->heightAt(place) : 0;
}

}  // namespace taltrove::builtin
