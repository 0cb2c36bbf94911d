#pragma once

#include <memory>

// Names the drawing assets for headers that only hold them.
namespace taltrove {

class Mesh;
class Texture;
class Shader;
class RenderTarget;
struct Material;

using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;
using ShaderPtr = std::shared_ptr<Shader>;
using RenderTargetPtr = std::shared_ptr<RenderTarget>;
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace taltrove
