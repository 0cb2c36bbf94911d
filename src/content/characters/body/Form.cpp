/*
 * Turns a stack of cross-sections into points and meshes. A height is interpolated into a section,
 * an angle picks a place on its outline, relief bends that place, and an offset moves it along the
 * surface normal; shells sample a grid of such points. The public fields are read during the call,
 * so relief, squareness and x must be set before a mesh is taken.
 */
#include "content/characters/body/Form.h"

#include "content/kit/Shapes.h"

namespace taltrove::content::humanoid {
namespace {

constexpr float pointedRadius = 0.0045f;  // an end that is narrower than this counts as closed

Vec3 valuesOf(const Form::Section& section) {
    return {section.halfWidth, section.halfDepth, section.z};
}

}  // namespace

Form::Form(std::vector<Section> sections, int sides, float rowHeight)
    : sections(std::move(sections)), sides(sides), rowHeight(rowHeight) {}

Form& Form::swell(float factor) {
    for (Section& section : sections) {
        section.halfWidth *= factor;
        section.halfDepth *= factor;
    }
    return *this;
}

/// A cubic through the sections, whose slope at each is that between its neighbours.
Form::Section Form::sectionAt(float y) const {
    // Needs at least two sections, and neighbours must differ in height, because the slopes divide
    // by that difference.
    const size_t last = sections.size() - 1;
    size_t upper = 1;
    while (upper < last && sections[upper].y < y) ++upper;
    const Section &from = sections[upper - 1], &to = sections[upper];
    // Slopes are scaled to the height of the current pair, to suit a t from 0 to 1. At either end
    // of the form the missing neighbour is the section itself.
    const auto slopeAt = [&](size_t i) {
        const Section &below = sections[i > 0 ? i - 1 : 0], &above = sections[std::min(i + 1, last)];
        return (valuesOf(above) - valuesOf(below)) * ((to.y - from.y) / (above.y - below.y));
    };
    const float t = progress(from.y, to.y, y);
    const Vec3 values = blend(valuesOf(from), valuesOf(to), t * t * (3 - 2 * t)) +
                        (slopeAt(upper - 1) * (1 - t) - slopeAt(upper) * t) * (t * (1 - t));
    return {y, values.x, values.y, values.z};
}

Vec3 Form::onSurface(float angle, float y) const {
    const Section section = sectionAt(y);
    const float sine = std::sin(radians(angle)), cosine = std::cos(radians(angle));
    // With squareness 0.3 the outline is pushed out by 15% at 45 degrees and not at all at 0 or
    // 90.
    const float bulge = 1 + squareness * 2 * sine * sine * cosine * cosine;
    return relief({x - section.halfWidth * sine * bulge, y, section.z + section.halfDepth * cosine * bulge});
}

Vec3 Form::point(float angle, float y, float offset) const {
    constexpr float rise = 0.002f, turn = 2;
    if (offset == 0) return onSurface(angle, y);
    // Near a pointed end the samples round it almost coincide and give no usable normal, so the
    // offset goes straight up or down, away from the middle.
    if (const Section section = sectionAt(y); std::max(section.halfWidth, section.halfDepth) < pointedRadius)
        return onSurface(angle, y) + axis::up * (y - bottom() > top() - y ? offset : -offset);
    const float inner = std::clamp(y, bottom() + rise, top() - rise);
    const Vec3 up = onSurface(angle, inner + rise) - onSurface(angle, inner - rise);
    const Vec3 round = onSurface(angle + turn, inner) - onSurface(angle - turn, inner);
    return onSurface(angle, y) + glm::normalize(cross(up, round)) * offset;
}

// x falls as the angle grows from -90 to 90, so halving that range closes in on the angle, to
// about 0.04 degrees after 12 rounds. A distance beyond the side ends up at the side.
Vec3 Form::front(float across, float y, float offset) const {
    float right = -90, left = 90;
    for (int halving = 0; halving < 12; ++halving) {
        const float middle = (left + right) / 2;
        (onSurface(middle, y).x - x > across ? right : left) = middle;
    }
    return point(left, y, offset);
}

kit::Model Form::shell(const Shell& shell) const {
    const float height = std::max(shell.top.at(0) - shell.bottom.at(0), shell.top.at(180) - shell.bottom.at(180));
    // Sides are counted for the full circle: 22 sides over 256 degrees give 16 columns.
    const int columns = std::max(2, roundToInt(float(sides) * (shell.toAngle - shell.fromAngle) / 360));
    const int rows = std::max(1, roundToInt(height / rowHeight));
    const auto angleAt = [&](float u) { return blend(shell.fromAngle, shell.toAngle, u); };
    const auto at = [&](float u, float v, float offset) {
        const float angle = angleAt(u);
        return point(angle, blend(shell.bottom.at(angle), shell.top.at(angle), v), offset);
    };
    // Rows crowd towards a rounded end, where the form turns fastest.
    const bool isRounded = rows > 3 && (shell.top.at(0) >= top() || shell.bottom.at(0) <= bottom());
    kit::Model model = kit::surface(columns, rows, [&](float u, float v) {
        return at(u, isRounded ? blend(v, smoothProgress(0, 1, v), 0.75f) : v, shell.thickness);
    });

    constexpr float thinnestWithHem = 0.004f, sunk = -0.002f;
    if (shell.thickness < thinnestWithHem) return model;
    const auto hem = [&](float v, float fromOffset, float toOffset) {
        return kit::surface(columns, 1,
                            [&](float u, float share) { return at(u, v, blend(fromOffset, toOffset, share)); });
    };
    // Hems start slightly inside the form, so that no gap shows. The top one runs from the outside
    // in, which turns its faces up instead of down.
    model += hem(0, sunk, shell.thickness);
    if (shell.top.at(0) < top()) model += hem(1, shell.thickness, sunk);
    return model;
}

}  // namespace taltrove::content::humanoid
