/*
 * Two screens are built here, one for the avatar and one for weapons, on a common page with a list
 * on the left and a turning preview on the right. The preview is no picture in a widget: the
 * camera draws the scene behind the page, and Turntable shifts its projection until the platform
 * lies inside an empty widget. buildPage must come first, since it creates the turntable and the
 * row of buttons that both screens then extend.
 */
#include "content/editor/Palette.h"
#include "content/kit/Shapes.h"
#include "content/objects/Placeable.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/MenuStage.h"
#include "editor/QDAddItemDlgUI.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "menus/QdAvatarSelectUI.h"
#include "menus/QdWeaponsSelectUI.h"
#include "texts/Words.h"

namespace taltrove::content {
namespace {

constexpr Place mainButton{220, theme::controlHeight};

/// On the camera: keeps the platform, which stands at the origin, inside a widget, and turns what is shown on it.
class Turntable : public Component {
public:
    // Both handles are used in every late frame without a test, so they must be set before the
    // first one. buildPage does this.
    Handle<LoadoutScreen> screen;
    Handle<Widget> window;
    float lowest = -0.42f, highest = 2;  ///< The heights that must be in view.

private:
    // A full turn takes 15 seconds.
    static constexpr float degreesPerSecond = 24;
    static constexpr float distance = 4.6f, eyeHeight = 1.5f;

    // With nothing chosen there is no preview to turn, but the camera is still framed, so the
    // platform stays in place when the window changes size.
    void onLateFrame() override {
        if (const Handle<SceneObject> preview = screen->preview()) turn(preview->transform());
        frame(window->rect());
    }

    static void turn(Transform& preview) {
        // Scaled by the time since the last frame, so the speed does not depend on the frame rate.
        const Quat step = fromEuler(0, degreesPerSecond * Clock::delta(), 0);
        // The position is turned along with the direction. A preview that stands off centre
        // therefore circles the platform's axis instead of spinning beside it.
        preview.setPosition(step * preview.position());
        preview.turn(step);
    }

    /// Shifts the picture rather than turning the camera, so that the preview is never skewed.
    void frame(const Rect& area) {
        // An empty area gives no height to divide by below.
        if (area.isEmpty()) return;
        const float middle = (lowest + highest) / 2;
        // Half the height that the whole screen must show for the wanted range to fill the widget.
        // With -0.42 to 2, half the range is 1.21; in a widget 540 high on a screen of 1080 this
        // becomes 2.42, and the field of view about 55.5 degrees.
        const float halfView = (highest - lowest) / 2 * float(Screen::height()) / area.height;
        transform().setPosition({0, eyeHeight, -distance});
        transform().lookAt({0, middle, 0});

        Camera& camera = *get<Camera>();
        camera.fieldOfView = 2 * glm::degrees(std::atan(halfView / distance));
        // Cleared before projectionMatrix is read, so that the shift is applied to the plain
        // projection for the new field of view. Otherwise the shifts would pile up from frame to
        // frame.
        camera.customProjection.reset();
        Mat4 shift(1);
        // Turns the widget's centre into a clip space offset from -1 to 1. A centre at 1440 of
        // 1920 pixels gives 0.75 * 2 - 1 = 0.5, half way from the middle to the right edge.
        shift[3] = Vec4(Screen::flipped(area.center()) / Vec2(Screen::size()) * 2.0f - 1.0f, 0, 1);
        camera.customProjection = shift * camera.projectionMatrix();
    }
};

SceneObject& addPlatform(float top) {
    constexpr int sides = 48;
    // The disc is 0.1 high and its centre lies 0.05 down, so its upper face is at the object's
    // origin and "top" is the height at which things stand.
    const kit::Model disc = kit::cylinder(0.8f, 0.1f, sides, 0.02f).at(0, -0.05f, 0).paint(kit::gloss(0x3a485e));
    const kit::Model ring = kit::cylinder(0.82f, 0.018f, sides).at(0, -0.06f, 0).paint(kit::glow(0xffb42e));
    SceneObject& platform = SceneObject::create("Platform", {0, top, 0});
    show(platform, disc + ring);
    return platform;
}

/// The parts of the page that each screen goes on with.
struct LoadoutPage {
    Turntable& turntable;
    Widget& side;     ///< The column that starts with the preview.
    Widget& buttons;  ///< The row that ends it.
};

LoadoutPage buildPage(LoadoutScreen& screen, Qd_CategoryType category) {
    auto& turntable = menuStage().add<Turntable>();
    const kit::Page page = menuPage();
    page.back.onClick = action(screen, &LoadoutScreen::onButtomExit);
    screen.MenuCanvas = page.canvas;
    screen.TXT_Titile = page.title;
    screen.TXT_Comment = page.subtitle;
    screen.TGL_isUseSave = kit::toggle(page.actions, "TGL_isUseSave", {}, {});
    screen.TXT_isUseSave = screen.TGL_isUseSave->label;

    screen.selectSaveDlg = kit::widget<Canvas>(page.body, "Items", {590, fill});
    screen.ListAdaptor = addItemList(kit::card(*screen.selectSaveDlg, kit::filled), category);
    screen.AddItemDlg = addUsesDialog();

    Widget& side = kit::column(page.body, kit::filled);
    turntable.screen = screen;
    // This widget stays empty, as its rectangle is all the turntable needs.
    turntable.window = kit::widget(side, "Preview", kit::filled);
    Widget& buttons = kit::row(side, {fill, theme::controlHeight});
    buttons.justify = 0.5f;
    screen.Btn_Buy = kit::iconButton(buttons, "Btn_Buy", "shopping_cart", action(screen, &LoadoutScreen::onButtonBuy),
                                     kit::Tone::Primary, mainButton);
    screen.Btn_Buy->tooltip = wordFor(Word::AddUses);
    return {turntable, side, buttons};
}

Button& addOkButton(Widget& parent, Action onClick) {
    const std::string& caption = QdLocale::getUIButtonString(IDsUIButton::OK);
    return kit::named("Btn_Ok", kit::button(parent, caption, std::move(onClick), kit::Tone::Primary, mainButton));
}

void addSlots(QdWeaponsSelectUI& screen, Widget& parent) {
    Widget& card = kit::card(parent);
    card.padding = 14;
    card.gap = 8;
    screen.TXT_SlotsTitle = kit::label(card, "", kit::Role::Note);
    screen.DftSlotSprite = kit::icon("crop_free", theme::track);
    screen.DftSlotSprite->symbolScale = 0.5f;
    Widget& slots = kit::row(card, kit::wide, 6);
    // The handler gets the slot counted from 0, which is also its index in Btn_Slot, while names
    // and captions count from 1.
    for (int slot = 0; slot < QdGlbOptions::numSlots; ++slot) {
        const std::string number = std::to_string(slot + 1);
        Button& button = kit::spriteButton(slots, "Btn_Slot" + number, nullptr,
                                           action(screen, &QdWeaponsSelectUI::OnSelectSlot, slot), {fill, 64});
        button.surface = {theme::control, theme::controlRadius};
        kit::label(button, number, kit::Role::Note, {.anchor = anchor::topLeft, .offset = {6, 3}}).style.size = 15;
        screen.Btn_Slot.emplace_back(button);
    }
    // A single mark for the whole row, which starts on the first slot. front() needs at least one
    // slot to exist.
    screen.Img_selectSlot = kit::selectionMark(*screen.Btn_Slot.front(), "Img_selectSlot");
}

}  // namespace

void buildAvatarSelection() {
    auto& screen = SceneObject::create("QdAvatarSelectUI").add<QdAvatarSelectUI>();
    const LoadoutPage page = buildPage(screen, Qd_CategoryType::People);
    screen.GobjPlatform = addPlatform(0);
    screen.AvatarPositin = Vec3(0);
    screen.AvatarRotation = {0, 165, 0};
    screen.AvatarScale = Vec3(1);
    screen.Btn_Ok = addOkButton(page.buttons, action(screen, &QdAvatarSelectUI::onButtomOk));
}

void buildWeaponSelection() {
    auto& screen = SceneObject::create("QdWeaponsSelectUI").add<QdWeaponsSelectUI>();
    const LoadoutPage page = buildPage(screen, Qd_CategoryType::Weapon);
    screen.GobjPlatform = addPlatform(0.72f);
    // A range of 1.15 instead of the default 2.42, so weapons appear about twice as large as
    // avatars. It includes the platform's height of 0.72.
    page.turntable.lowest = 0.45f;
    page.turntable.highest = 1.6f;

    screen.TXT_SlotComment = kit::label(page.side, "", kit::Role::Strong, {fill, 84});
    screen.TXT_SlotComment->style.align = anchor::top;
    screen.TXT_SlotComment->mutesLaterLines = true;
    // buildPage made the row of buttons before the comment was added, so it is moved below it
    // here. The slots are added later still and end up under the buttons.
    page.buttons.transform().makeLastSibling();
    screen.Btn_Ok = addOkButton(page.buttons, action(screen, &QdWeaponsSelectUI::onButtomOk));
    screen.Btn_Clear =
        kit::iconButton(page.buttons, "Btn_Clear", "delete", action(screen, &QdWeaponsSelectUI::onButtonClearSlot),
                        kit::Tone::Normal, mainButton);
    screen.Btn_Clear->tooltip = QdLocale::getUIButtonString(IDsUIButton::DEL);
    screen.Btn_Clear->surface.color = theme::track;
    addSlots(screen, page.side);
}

}  // namespace taltrove::content
