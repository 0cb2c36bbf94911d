/*
 * Draws a sorted `DrawList`, batch by batch, and full-screen passes. The constructor prepares the
 * textures of all batches first, because painting one may change GL state. `draw` then uploads the
 * instances in one go, and for each batch sets the program with its uniforms, then the fixed
 * state, then issues the geometry. On a software rasteriser that last step is cut into portions
 * with flushes between them. Depth range and capabilities are shared GL state: the depth range is
 * put back here, the rest by `restoreDefaultState`.
 */
#include "engine/render/pipeline/Batches.h"

#include <bit>

#include "engine/render/Material.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/pipeline/Pass.h"

namespace taltrove {
namespace {

// In a usual perspective with a distant far plane, depth is about 1 - near / distance, so 0.1 is
// reached at some 1.11 times the near distance.
constexpr float foregroundDepth = 0.1f;  // in a perspective, only what all but touches the near plane is less deep
// How many triangles may gather before a flush. Counts for software rasterisers alone.
constexpr int trianglesPerPortion = 7000;

// Shared by all `Batches`, and filled anew by each call of `draw` that has something to draw.
gl::Object instanceBuffer{gl::Object::Kind::Buffer};
gl::Object noVertices{gl::Object::Kind::VertexArray};

void setEnabled(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void prepareTextures(const Properties& properties) {
    for (const Properties::Entry& entry : properties)
        if (const auto* texture = std::get_if<TexturePtr>(&entry.value); texture && *texture) gl::prepare(**texture);
}

/// In the order that shaders/Object.glsl names them.
void setSurface(GLint location, const DrawKey& key) {
    // Six vectors, written whole for each draw. Flags travel as 0 or 1.
    const Material& material = *key.material;
    // A gloss of 0 gives 4, of 0.5 gives 64, and of 1 gives 1024.
    const float sharpness = std::exp2(2 + 8 * clamp01(material.gloss));
    const std::array<Vec4, 6> values{
        material.color.rgba(),
        Vec4(material.tiling, material.offset),
        Vec4(material.mapping != Mapping::Uv, material.mapping == Mapping::WorldBox && !key.carriesItsPattern,
             material.sway, key.probe ? key.probe->intensity : 0),
        Vec4(clamp01(material.gloss), clamp01(material.metal), sharpness, material.translucency),
        Vec4(energyOf(material.emission), material.blend != Blend::Additive),
        Vec4(material.hasFog, 0, 0, 0),
    };
    glUniform4fv(location, GLsizei(values.size()), &values[0].x);
}

// Packs three vectors for each lamp in the set, which may hold at most `lampsPerDraw`, or the
// array overflows. All of the array is sent, with zeros after the last lamp, so none stays behind
// from an earlier draw.
void setLamps(GLint location, LampSet set, const DrawList& list) {
    std::array<Vec4, 3 * Lighting::lampsPerDraw> values{};
    // Clears the lowest set bit at each round: 0b10100 visits lamps 2 and 4, and then stops.
    for (Vec4* value = values.data(); set != 0; set &= set - 1) {
        const Lamp& lamp = list.lighting().lamps[std::countr_zero(set)];
        *value++ = {lamp.position - list.viewer().eye, 1 / (lamp.range * lamp.range)};
        *value++ = {lamp.energy, lamp.bounce};
        *value++ = lamp.cone;
    }
    glUniform4fv(location, GLsizei(values.size()), &values[0].x);
}

}  // namespace

// Goes through solid and blended alike, whichever are drawn later. Each batch brings textures from
// its material and perhaps from properties of its own.
Batches::Batches(const DrawList& list) : list(list), sorted(list.sorted()) {
    for (const auto* batches : {&sorted.solid, &sorted.blended}) {
        for (const Batch& batch : *batches) {
            prepareTextures(*batch.key.material);
            if (batch.key.properties) prepareTextures(*batch.key.properties);
        }
    }
}

void Batches::drawSolid() {
    draw(sorted.solid, list.viewer().isSun ? Role::Shadow : Role::Scene);
}

void Batches::drawBlended() {
    draw(sorted.blended, Role::Scene);
}

void Batches::drawAtFarEnd() {
    // Squeezes all depths to 1, the farthest. The range must be reset below, or later draws would
    // land there too.
    glDepthRangef(1, 1);
    draw(sorted.solid, Role::Backdrop);
    draw(sorted.blended, Role::Backdrop);
    glDepthRangef(0, 1);
}

void Batches::draw(const std::vector<Batch>& batches, Role role) {
    // `front` and `back` need at least one batch.
    if (batches.empty()) return;
    const std::size_t first = batches.front().firstInstance;
    // Relies on the batches lying one after another in the instances. If the first starts at 40
    // and the last holds 5 from 70 on, 35 are uploaded, and a batch at 50 is found at 10 in the
    // buffer.
    const std::size_t count = batches.back().firstInstance + batches.back().instanceCount - first;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.id());
    // Gives the buffer new storage, so that draws still waiting on the old contents are not
    // disturbed.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(gl::Instance)), &sorted.instances[first], GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    int& triangles = list.viewer().isSun ? Pass::statistics.shadowTriangles : Pass::statistics.triangles;
    for (const auto& [key, firstInstance, instanceCount] : batches) {
        // A variant that did not compile costs just its own batches. The others are still drawn.
        if (!setProgram(key, role)) continue;
        setState(key, role);
        // Keeps the batch in front of nearly all else, while its own parts still hide each other
        // by depth.
        if (key.isInForeground) glDepthRangef(0, foregroundDepth);
        drawInPortions(key, firstInstance - first, instanceCount);
        if (key.isInForeground) glDepthRangef(0, 1);
        ++Pass::statistics.draws;
        triangles += int(key.run.indexCount / 3) * instanceCount;
    }
}

void Batches::drawInPortions(const DrawKey& key, std::size_t first, int count) {
    if (!isSoftware) return key.geometry->draw(key.run, instanceBuffer.id(), first, count);
    // Runs of 1000 triangles go 8 at a time, so 20 instances make draws of 8, 8 and 4. A run above
    // 7000 goes one instance at a time. The lower bound guards against a run of less than one
    // triangle.
    const int instancesPerPortion = trianglesPerPortion / std::max(int(key.run.indexCount / 3), 1) + 1;
    for (int done = 0; done < count; done += instancesPerPortion) {
        const int instances = std::min(instancesPerPortion, count - done);
        for (SubMesh left = key.run; left.indexCount > 0;) {
            // A lone large geometry is cut up too. The first triangles of the ground hold most of its pixels.
            const auto room = std::uint32_t(trianglesPerPortion - waitingTriangles);
            // With 5000 triangles waiting, a lone run of 20000 is cut into 2000, 7000, 7000 and
            // 4000, with a flush after each of the first three. `room` is at least 1, because
            // `countWaiting` starts over at the limit, so the loop moves on.
            const SubMesh part{left.firstIndex, instances > 1 ? left.indexCount : std::min(left.indexCount, 3 * room)};
            key.geometry->draw(part, instanceBuffer.id(), first + done, instances);
            left = {left.firstIndex + part.indexCount, left.indexCount - part.indexCount};
            countWaiting(instances * int(part.indexCount / 3));
        }
    }
}

// The count carries over from batch to batch, so many small draws also lead to a flush.
void Batches::countWaiting(int triangles) {
    waitingTriangles += triangles;
    if (waitingTriangles < trianglesPerPortion) return;
    glFlush();
    waitingTriangles = 0;
}

void Batches::setState(const DrawKey& key, Role role) const {
    const Material& material = *key.material;
    DrawState::of(material, role).apply();
    setEnabled(GL_CULL_FACE, !material.isTwoSided && !key.showsBothSides);
    // A mirrored object turns its triangles' winding round, and so does a mirrored view. Both
    // together cancel out, hence the comparison.
    glFrontFace(key.isMirrored != list.viewer().isMirrored ? GL_CCW : GL_CW);
    if (list.viewer().isSun) return;  // which has an offset of its own
    setEnabled(GL_POLYGON_OFFSET_FILL, material.isDecal);
    // Pulls decals towards the eye, so that they win over the surface they lie on. Without effect
    // while the offset is disabled.
    glPolygonOffset(-1, -4);
}

bool Batches::setProgram(const DrawKey& key, Role role) const {
    const Material& material = *key.material;
    const std::string defines = definesFor(key, role);
    gl::Program& program = gl::Variants::forDrawing(shaderFor(material, role), defines);
    // Leaves before uniforms are set, as there is no program to take them.
    if (program.use() == 0) return false;
    if (defines.find("UNSHADOWED ") != std::string::npos) ++Pass::statistics.unshadowedDraws;
    setSurface(program.slot(gl::Slot::Surface), key);
    if (key.lamps != 0) setLamps(program.slot(gl::Slot::Lamps), key.lamps, list);
    if (key.probe) gl::bindTexture(*key.probe->texture(), gl::probeUnit);
    gl::bindTexture(material.texture ? *material.texture : *Texture::white(), gl::surfaceUnit);
    // The draw's own properties win over the material's, and those over the globals.
    program.apply({key.properties, &material.properties, &Graphics::globals()});
    return true;
}

void prepareTextures(const Material& material) {
    if (material.texture) gl::prepare(*material.texture);
    prepareTextures(material.properties);
}

void drawFullScreen(const Material& material, int shaderPass, const Properties& inputs) {
    if (!material.shader) return;
    // The keywords are joined to PASS directly, so they must end in a space unless there are none.
    gl::Program& program =
        gl::Variants::forDrawing(*material.shader, keywordsOf(material) + "PASS=" + std::to_string(shaderPass));
    if (program.use() == 0) return;
    program.apply({&inputs, &material.properties, &Graphics::globals()});
    DrawState{.isBlended = material.isBlended(), .writesDepth = false}.apply();
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(noVertices.id());
    // A single triangle, drawn without vertex buffers.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Pass::statistics.draws;
}

void restoreDefaultState() {
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL, GL_SCISSOR_TEST})
        glDisable(capability);
    // Clearing depth obeys this mask too, so a later clear would do nothing with it off.
    glDepthMask(GL_TRUE);
    // Keeps later index buffer bindings out of the engine's own vertex arrays.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace taltrove
