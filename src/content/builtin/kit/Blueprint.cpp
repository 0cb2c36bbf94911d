/*
 * Turns site names and coordinates of the blueprint's terrain into plots that keep a pointer to
 * the blueprint, with ground heights from its landscape, or 0 if it has none.
 */
#include "content/builtin/kit/Blueprint.h"

#include <stdexcept>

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

Plot Blueprint::shore(const Plot& from) const {
    const content::Landscape* land = content::findLandscape(terrain);
    // Looks ahead a metre at a time. Ground at 9.4 under water at 10 gives a depth of 0.6, and the
    // plot is raised by that to the surface. Without a landscape the loop is skipped and the call
    // throws.
    for (float metres = 0; land && metres < land->size; ++metres) {
        const Plot ground = from.at(0, metres).onGround();
        if (const float depth = land->waterLevel - ground.position().y; depth > 0) return ground.up(depth);
    }
    throw std::invalid_argument("there is no water ahead");
}

float Blueprint::groundHeight(Vec2 place) const {
    const content::Landscape* land = content::findLandscape(terrain);
    return land ? land->heightAt(place) : 0;
}

}  // namespace taltrove::builtin
