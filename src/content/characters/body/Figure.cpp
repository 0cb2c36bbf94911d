/*
 * Gathers models into one skinned mesh, asking a weighting function for the bones of each vertex
 * by its position.
 */
#include "content/characters/body/Figure.h"

namespace taltrove::content::humanoid {

Weighting rigid(Bone bone) {
    return [bone](Vec3) { return BoneWeights{{bone.index}}; };
}

// Joints must be listed from the top down, as the first with a share above 0 wins. With height 1
// and softness 0.1, a point at 1.1 belongs wholly to the upper bone, one at 1 is split evenly, and
// one at 0.9 passes on to the next joint.
Weighting chain(Bone top, std::vector<Joint> joints) {
    return [top, joints = std::move(joints)](Vec3 point) {
        Bone above = top;
        for (const Joint& joint : joints) {
            const float share = smoothProgress(joint.height - joint.softness, joint.height + joint.softness, point.y);
            if (share > 0) return BoneWeights{{above.index, joint.below.index}, {share, 1 - share, 0, 0}};
            above = joint.below;
        }
        return BoneWeights{{above.index}};
    };
}

void Figure::add(const kit::Model& model, const Weighting& weighting) {
    Mesh& mesh = *gathered;
    for (const kit::Model::Piece& piece : model.pieces()) {
        // Read before the piece's vertices are added: after 24 vertices, its index 0 becomes 24.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const std::uint32_t index : piece.indices) mesh.indices.push_back(first + index);
        for (const kit::Model::Vertex& vertex : piece.vertices) {
            mesh.positions.push_back(vertex.position);
            mesh.normals.push_back(vertex.normal);
            mesh.colors.push_back(vertex.color);
            mesh.boneWeights.push_back(weighting(vertex.position));
        }
    }
}

}  // namespace taltrove::content::humanoid
