/*
 * Supplies what the menu scenes share: services, a backdrop with its camera, the click sound, the
 * logo and an empty page. A scene calls menuStage first, which adds the services and the backdrop
 * itself, and then puts its interface on a canvas of its own. The skyline and the click are kept
 * under resource names, so scenes ask for the same ones again instead of making their own.
 */
#include "content/scenes/MenuStage.h"

#include "content/GameIcon.h"
#include "content/kit/Shapes.h"
#include "content/kit/Sound.h"
#include "content/kit/Staging.h"
#include "core/FrameRate.h"
#include "core/QdLocale.h"
#include "core/QdMsg.h"
#include "core/Qd_Activity.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Gui.h"

namespace taltrove::content {
namespace {

constexpr Color haze = Color::hex(0x0e131b);

/// Stacks of blocks along the bottom of the window, which rise towards its sides and fade into the haze.
kit::Model blockSkyline() {
    constexpr float side = 1.1f, joint = 0.05f, floor = -7.2f;
    // The fixed seed gives the same skyline each time. The order of the draws below is part of the
    // picture, so one draw more or less changes all later stacks.
    Random random(12);
    kit::Model stacks;
    for (int row = 0; row < 6; ++row)
        for (int column = -13; column <= 13; ++column) {
            // Whole-number division adds nothing to the five middle columns and 4 blocks to the
            // outermost, which leaves the middle low behind the menu.
            const int height = random.integer(2, 4) + std::abs(column) / 3;
            const Vec3 foot{float(column) * side, floor, 8 + float(row) * side};
            // The trunk is one block short, because the top block is set separately to take its
            // own colour. A stack of 4 has a trunk up to 3.3 and its top block above that.
            const float trunk = float(height - 1) * side;
            // Only the two front rows draw this chance, since the row is tested first.
            const bool isAmber = row < 2 && random.chance(0.14f);
            stacks += kit::box({side - joint, trunk - joint, side - joint}).on(foot.x, foot.y, foot.z);
            stacks += kit::box(Vec3(side - joint), 0.04f)
                          .on(foot.x, foot.y + trunk, foot.z)
                          .paint(kit::matte(isAmber ? 0xffa820 : 0x3d4c64));
        }
    return stacks.paint(kit::matte(0x303c50));
}

void addBackdrop() {
    Environment& air = Environment::current();
    // The camera stands at z = -4.2, so straight ahead the front row at 8 is 12.2 away and about a
    // quarter hazed, and the last row at 13.5 is 17.7 away and nearly three quarters hazed.
    air.fog = {.isOn = true, .mode = FogMode::Linear, .color = haze, .start = 9, .end = 21};
    air.shadowDistance = 0;

    kit::addSun(38, 32, Color::hex(0xfff0dc)).castsShadows = false;
    const MeshPtr skyline = Resources::loadOrMake<Mesh>("Menu/Skyline", [] { return blockSkyline().mesh(); });
    MeshRenderer::addTo(SceneObject::create("Skyline"), skyline, {kit::materialOf(kit::Finish::Matte)});
}

std::shared_ptr<AudioClip> makeClick() {
    return kit::soundClip(
        "Menu click", 0.14f,
        [] {
            const kit::Sound tap = kit::Sound::noise(0.02f).bandPass(3200).decay(0.02f);
            return kit::Sound::struck({{880, 0.12f}, {1320, 0.08f, 0.5f}, {2640, 0.03f, 0.2f}}).mix(tap, 0.6f);
        },
        0.6f);
}

/// The game's mark, as on its icon.
void addMark(Widget& parent, float side) {
    // The blocks' corner, side and radius are fractions of the mark's side, so the mark keeps its
    // proportions at any size.
    Widget& mark = kit::widget(parent, "Mark", {side, side});
    for (const auto& [corner, color] : markBlocks)
        kit::widget(mark, "Block", {side * markBlockSide, side * markBlockSide, corner}).surface = {
            color, side * markBlockRadius};
}

}  // namespace

void addMenuServices() {
    SceneObject& services = SceneObject::create("Menu services");
    services.add<QdMsg>().ErrSkin = std::make_shared<GuiSkin>();
    services.add<Qd_Activity>();
    services.add<FrameRate>();
}

SceneObject& menuStage() {
    addMenuServices();
    addBackdrop();
    SceneObject& eye = SceneObject::create("Main Camera", {0, 1.5f, -4.2f}, {6, 0, 0});
    eye.tag = "MainCamera";
    Camera& camera = eye.add<Camera>();
    camera.fieldOfView = 40;
    camera.background = Background::Color;
    // The same colour as the fog, so that distant stacks melt into the background without an edge.
    camera.backgroundColor = haze;
    return eye;
}

void addClickSound(SceneObject& canvasObject) {
    AudioSource& source = canvasObject.add<AudioSource>();
    source.clip = Resources::loadOrMake<AudioClip>("Menu/Click", makeClick);
    // The click belongs to the interface and has no place in the scene that could change its
    // loudness.
    source.isPositional = false;
}

Button& logo(Widget& parent, float size, Action onClick) {
    // Gap, padding and mark are all fractions of the letter height: at size 56 the mark is about
    // 48 wide and the gap about 16.
    Button& button = kit::widget<Button>(parent, "BtnTitle");
    button.flow = Flow::Row;
    button.gap = size * 0.28f;
    button.padding = {size * 0.16f, size * 0.04f};
    button.surface.radius = theme::controlRadius;
    button.onClick = std::move(onClick);
    addMark(button, size * 0.86f);
    button.label = kit::label(button, QdLocale::getInfoString(IDsInfo::APP_NAME), kit::Role::Title, {});
    button.label->style.size = size;
    button.label->style.face = Typeface::Black;
    return button;
}

kit::Page menuPage() {
    const kit::Page page = kit::page(SceneObject::create("MenuCanvas"));
    addClickSound(page.canvas.object());
    return page;
}

}  // namespace taltrove::content
