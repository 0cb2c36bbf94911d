/*
 * Runs the interface's steps in a frame and answers tools that ask what is on screen. Input goes
 * to the pointer router and the focused field, the GUI pass records immediate controls in
 * `GuiFrame`, and drawing paints the retained widgets first and those controls over them. Drawing
 * and the queries see the retained widgets through a freshly built `WidgetTree`, but the immediate
 * ones as the last pass recorded them. The renderer, the router and the `GuiFrame` keep their
 * state between calls until `release`.
 */
#include "engine/ui/Ui.h"

#include "engine/host/Screen.h"
#include "engine/host/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Hooks.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/draw/ControlArt.h"
#include "engine/ui/draw/UiRenderer.h"

namespace taltrove {
namespace {

constexpr float tooltipDelay = 0.45f;

/// Shares of a control's rectangle at which tools try to press it; its middle may be covered by another control.
constexpr Vec2 pressPoints[] = {{0.5f, 0.5f},  {0.25f, 0.5f}, {0.75f, 0.5f},
                                {0.5f, 0.15f}, {0.5f, 0.85f}, {0.08f, 0.5f}};

std::unique_ptr<UiRenderer> renderer;

void paintTooltip(Painter& painter) {
    const PointerRouter& pointer = PointerRouter::current();
    Widget* widget = pointer.hovered().widget();
    if (!widget || widget->tooltip.empty() || !widget->isShown() || pointer.hoverSeconds() < tooltipDelay) return;
    art::tooltip(painter, widget->tooltip, widget->rect(), Rect::from({0, 0}, Screen::size()), Canvas::windowScale());
}

/// The desktop's own pointer stays where the mouse left it.
void paintPadPointer(Painter& painter) {
    const float radius = 11 * Canvas::windowScale();
    const Rect disc = Rect::around(Screen::flipped(Input::mousePosition()), Vec2{2 * radius});
    painter.clip = rects::everywhere;
    painter.fill(disc, theme::glass, radius);
    painter.outline(disc, theme::white, radius, radius / 4);
}

template <class Owner>
void findPressPoint(Ui::Control& control, const WidgetTree& tree, const Owner& owner) {
    // When no share works, the centre stays as the point and `isReachable` stays false.
    control.point = control.rect.center();
    for (Vec2 share : pressPoints) {
        const Vec2 point = rects::pointAt(control.rect, share);
        // The first share that hits the owner wins: if the middle of a 200 x 40 control at (100,
        // 100) is covered, (150, 120) is tried next.
        if (!PointerTarget(tree, point).is(owner)) continue;
        control.point = point;
        control.isReachable = true;
        return;
    }
}

}  // namespace

void Ui::dispatchInput() {
    WidgetTree::advanceScrolling(Clock::realDelta());
    PointerRouter& pointer = PointerRouter::current();
    pointer.dispatch(InputField::notePress);
    // While a modal is held the keyboard is claimed, and the focused field gets no typing from
    // here.
    if (pointer.isModalHeld())
        RawInput::claimKeyboard();
    else
        InputField::typeIntoFocused();
}

void Ui::runGuiPass() {
    GuiFrame::current().begin();
    Hooks::run(Hook::Gui);
    GuiFrame::current().end();
}

void Ui::draw(bool isComplete) {
    // Made on the first draw, and again on the first one after a `release`.
    if (!renderer) renderer = std::make_unique<UiRenderer>();
    const WidgetTree tree;
    renderer->draw([&](Painter& painter) {
        if (isComplete) painter.patience = std::numeric_limits<float>::infinity();
        tree.paint(painter);
        GuiFrame::current().paint(painter);
        paintTooltip(painter);
        if (RawInput::isPointedByPad()) paintPadPointer(painter);
    });
}

void Ui::release() {
    renderer.reset();
    PointerRouter::current() = {};
    GuiFrame::current() = {};
}

bool Ui::Control::isCalled(std::string_view wanted) const {
    // Without a line break `find` gives `npos`, and `substr` then keeps the whole caption.
    const std::string_view firstLine = std::string_view(caption).substr(0, caption.find('\n'));
    // An empty text would otherwise match each control that lacks a tool tip or a name.
    return !wanted.empty() && (wanted == text::trimmed(caption) || wanted == text::trimmed(firstLine) ||
                               wanted == caption || wanted == tooltip || wanted == name);
}

std::vector<std::string> Ui::visibleTexts() {
    std::vector<std::string> texts;
    WidgetTree().collectTexts(texts);
    for (const GuiItem& item : GuiFrame::current().items())
        if (!item.content.text.empty() && !item.reach().isEmpty()) texts.push_back(item.content.text);
    return texts;
}

std::vector<Ui::Control> Ui::controls() {
    const WidgetTree tree;
    std::vector<Control> controls;
    std::vector<const Widget*> owners;
    tree.collectControls(controls, owners);
    // `owners[i]` belongs to `controls[i]`; the immediate controls appended below have no entry
    // there and are matched by their id.
    for (size_t i = 0; i < owners.size(); ++i) findPressPoint(controls[i], tree, *owners[i]);
    for (const GuiItem& item : GuiFrame::current().items()) {
        if (!item.isControl() || item.reach().isEmpty()) continue;
        controls.push_back({item.content.text, item.content.tooltip, "", item.reach()});
        findPressPoint(controls.back(), tree, item.id);
    }
    return controls;
}

std::optional<Ui::ScrollHint> Ui::findScrolledOut(std::string_view caption) {
    // Immediate controls lie over the canvases, so their answer is preferred.
    const auto hint = GuiFrame::current().findScrolledOut(caption);
    return hint ? hint : WidgetTree().findScrolledOut(caption);
}

bool Ui::isSettled() {
    // An item without a sheet counts as still.
    const auto isScrolling = [](const GuiItem& item) { return item.id.sheet && item.id.sheet->isMoving(); };
    return std::ranges::none_of(GuiFrame::current().items(), isScrolling) && !WidgetTree().isScrolling();
}

}  // namespace taltrove
