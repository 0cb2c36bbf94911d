#pragma once

#include <functional>

#include "content/characters/Skeleton.h"
#include "content/kit/Model.h"
#include "engine/render/Mesh.h"

namespace taltrove::content::humanoid {

/// Which bones move a point of the body at rest.
using Weighting = std::function<BoneWeights(Vec3)>;

Weighting rigid(Bone bone);

/// Where one bone takes over from the one above it, and over what distance to either side of that height.
struct Joint {
    float height;
    float softness;
    Bone below;
};

/// For a run of bones from the top one downwards.
Weighting chain(Bone top, std::vector<Joint> joints);

/// Gathers painted models into one skinned mesh, coloured by its vertices.
class Figure {
public:
    void add(const kit::Model& model, const Weighting& weighting);
    /// Without bind poses.
    MeshPtr mesh() const { return gathered; }

private:
    MeshPtr gathered = std::make_shared<Mesh>();
};

}  // namespace taltrove::content::humanoid
