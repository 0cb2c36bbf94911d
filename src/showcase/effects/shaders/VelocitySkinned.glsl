// The mesh is a baked pose, whose normals hold the positions of the pose before.
#define PREVIOUS_POSITION aNormal.xyz
#include "showcase/effects/shaders/Velocity.glsl"
