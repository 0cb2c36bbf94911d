/*
 * Builds a mug and a thermos from turned profiles and bent tubes, and hands them over with their
 * keys and substances as breakable objects.
 */
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

// `from` lies a little inside the wall, 0.04 against the mug's 0.042 to 0.043, so that no gap
// shows at the ends.
Model handle(float from, float bottom, float top, float reach, float radius) {
    return tube(
        bent({{from, top, 0}, {from + reach, top, 0}, {from + reach, bottom, 0}, {from, bottom, 0}}, reach * 0.7f),
        radius, 5);
}

Model mug() {
    const Model outside = lathe({{0, 0}, {0.036f, 0}, {0.042f, 0.007f}, {0.043f, 0.094f}}, 16, 55) +
                          handle(0.04f, 0.024f, 0.078f, 0.036f, 0.006f);
    // Starts at the point where the outside ends, which closes the rim. The drink lies at 0.084,
    // just above this wall's lower end at 0.082, and hides that there is no floor.
    const Model inside = lathe({{0.043f, 0.094f}, {0.041f, 0.098f}, {0.038f, 0.095f}, {0.038f, 0.082f}}, 16, 80);
    return outside.paint(gloss(0x2c84a8)) + inside.paint(china) +
           lathe({{0.038f, 0.084f}, {0, 0.084f}}, 16).paint(gloss(0x4c2814));
}

Model thermos() {
    // Starts at 0.235, the top of the upper collar, which stands at 0.21 and is 0.025 high.
    const Model cup = lathe({{0.047f, 0.235f}, {0.047f, 0.25f}, {0.04f, 0.305f}, {0.034f, 0.31f}, {0, 0.31f}}, 14);
    const Model collars = cylinder(0.052f, 0.022f, 14).on(0, 0, 0) + cone(0.052f, 0.046f, 0.025f, 14).on(0, 0.21f, 0);
    return lathe({{0.05f, 0.02f}, {0.05f, 0.21f}}, 14).paint(gloss(0x3c7c5c)) + (cup + collars).paint(steel) +
           (handle(0.048f, 0.06f, 0.185f, 0.04f, 0.007f) + cylinder(0.049f, 0.008f, 14).at(0, 0.237f, 0))
               .paint(gloss(0x24262c));
}

constexpr Prop crockery[] = {{"CoffeeMug", mug, Substance::Ceramic}, {"CoffeeThermos", thermos, Substance::Metal}};

}  // namespace

void defineCrockery() {
    addTable(Qd_CategoryType::Object, "QdiCrok01", crockery, makeBreakable);
}

}  // namespace taltrove::content
