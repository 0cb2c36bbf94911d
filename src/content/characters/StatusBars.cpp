/*
 * Defines the team materials and hangs three hidden marks over a character: a health gauge, a team
 * bar and a triangle. Both functions find a team's material through teamMaterialPath(), and
 * addStatusBars() loads the first one, so the team colours are to be defined before it runs. The
 * marks hang from one billboard, and the character keeps a reference to each.
 */
#include "content/characters/StatusBars.h"

#include "content/kit/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "play/QdBillboard.h"
#include "play/QdCurPlaeyr.h"

namespace taltrove::content::humanoid {
namespace {

// The position gives the team's number, counted from 1: the first colour becomes ComandMat1, the
// last ComandMat6.
constexpr std::uint32_t teamColours[] = {0xd83a34, 0x3474e0, 0x3cb44c, 0xf0c828, 0x9a4cd0, 0xf08428};
constexpr std::uint32_t healthColours[] = {0x4cc85c, 0xf0c030, 0xe04030};
constexpr float fullHealth = 100;

std::string teamMaterialPath(int number) {
    return "QdiPeopls/StatusBars/ComandMat" + std::to_string(number);
}

/// Half full and half empty. The bar shows half of it from right to left, so that a smaller offset drains it.
TexturePtr healthTexture(std::uint32_t colour) {
    // Pixels 0 to 31 carry the colour and 32 to 63 the dark ground. Smoothing or mips would blur
    // the edge between them, which marks the level of health.
    constexpr int width = 64;
    Bitmap bitmap(width, 1, Color::hex(0x20242a));
    for (int x = 0; x < width / 2; ++x) bitmap.set(x, 0, Color::hex(colour));
    return Texture::from(std::move(bitmap), {.hasMips = false, .isSmooth = false});
}

MeshRenderer& addBar(SceneObject& board, const char* name, const kit::Model& shape, MaterialPtr material) {
    SceneObject& bar = board.addChild(name, Vec3{0}, {90, 180, 0});
    bar.setActive(false);
    MeshRenderer& renderer = MeshRenderer::addTo(bar, shape.mesh(), {std::move(material)});
    renderer.castsShadows = false;
    return renderer;
}

}  // namespace

void defineTeamColours() {
    // The number rises with each path made. The colour is captured by value, so the maker does not
    // depend on the loop's variable.
    for (int number = 1; const std::uint32_t colour : teamColours)
        Resources::define<Material>(teamMaterialPath(number++), [colour] {
            const MaterialPtr material = Material::lit(Color::hex(colour));
            material->emission = Color::grey(0.45f);
            material->isTwoSided = true;
            return material;
        });
}

std::vector<Handle<Renderer>> addStatusBars(QdCurPlaeyr& character) {
    // Made at the first call and shared by all characters after that.
    static const std::array textures{healthTexture(healthColours[0]), healthTexture(healthColours[1]),
                                     healthTexture(healthColours[2])};
    character.healthTextures = textures;
    // Set before the reset, so that it starts from full values.
    character.baseHealth = character.currentHealth = fullHealth;
    character.resetHealth();

    SceneObject& board = character.object().addChild("StatusBars", {0, 1.95f, 0}, {90, 0, 0});
    board.add<QdBillboard>();
    const MaterialPtr team = Resources::load<Material>(teamMaterialPath(1));
    // Across the card u runs from 0.499 back to 0.001, just inside the coloured half, so a full
    // gauge shows no dark pixel at either end.
    const kit::Model gauge = kit::card({0.5f, 0.05f}).fitted({0.499f, 0, -0.498f, 1}).at(0, 0.06f, 0);
    // The gauge gets a material of its own for each character, so its offset can change alone,
    // while the team bar and the triangle share the team's material.
    character.healthBar = addBar(board, "HealthBar", gauge, Material::unlit(colors::white, textures[0]));
    character.commandBar = addBar(board, "TeamBar", kit::card({0.5f, 0.04f}), team);
    character.meBar =
        addBar(board, "PlayerMark", kit::triangle({-0.08f, 0.24f, 0}, {0.08f, 0.24f, 0}, {0, 0.11f, 0}), team);
    return {character.healthBar, character.commandBar, character.meBar};
}

}  // namespace taltrove::content::humanoid
