/*
 * Builds the plaza's screen interface: a list of hot keys at the top left, a card of controls at
 * the top right and a notice about screenshots at the bottom. Sliders and toggles act through
 * callbacks on components that `Plaza` refers to, so those have to exist first. `addInterface`
 * runs it all: it makes the key card out of the widget that holds the showcase caption, and puts
 * the rest on the canvas above that. Effect keys are read while the cards are built, so keys added
 * later are not listed. The notice is left out of the returned list, which holds the two cards.
 */
#include <fmt/format.h>
#include "content/kit/Widgets.h"
#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/Plaza.h"
#include "engine/input/Bindings.h"
#include "engine/scene/Scenes.h"
#include "showcase/agents/AgentProperties.h"
#include "showcase/colors/ColorSwatch.h"
#include "showcase/daytime/TimeOfDayManager.h"
#include "showcase/keys/HiResScreenShots.h"
#include "showcase/keys/Markers.h"
#include "showcase/keys/SceneKeys.h"
#include "showcase/lights/GlobalIllumOnProps.h"
#include "showcase/lights/LightSwitches.h"

namespace taltrove::content::plaza {
namespace {

constexpr float textSize = 15, edge = 12;

struct HotKey {
    std::string keys, meaning;
};

struct Swatch {
    const char* name;
    std::uint32_t lamps, fountain, agents[2];
    bool isRandom = false;
};

// The order matters. It gives the digits, from Alt 1 for Amber to Alt 4 for Carnival, and the
// first entry is the one whose toggle starts on. Amber's lamp and fountain colours are those that
// Lamps.cpp builds with, so that toggle agrees with the scene from the start.
constexpr Swatch swatches[] = {
    {"Amber", 0xffc078, 0x70d8ff, {0xff5a30, 0xffb030}},
    {"Lagoon", 0x70e0e8, 0x40ff9c, {0x2070ff, 0x20ffc0}},
    {"Rose", 0xff80b0, 0xc070ff, {0xff3060, 0xb040ff}},
    {"Carnival", 0xffffff, 0xffffff, {0xffffff, 0xffffff}, true},
};

Text& addLine(Widget& parent, std::string text, kit::Role role = kit::Role::Body, const Place& place = kit::wide) {
    Text& line = kit::label(parent, std::move(text), role, place);
    line.style.size = textSize;
    return line;
}

void makeCompact(Widget& card, Vec2 corner) {
    card.place = {.width = 236, .anchor = corner, .margin = edge};
    card.padding = {edge, 8};
    card.gap = 1;
    card.surface = {theme::glass, theme::controlRadius};
}

// Turns a named button into the label of its first positive key: `Key::F3` lies 2 after `Key::F1`,
// and adding 1 gives "F3". The name has to be among the bindings, with a function key as its first
// positive key, because the search result is used unchecked.
std::string functionKeyOf(std::string_view button) {
    const Key key = std::ranges::find(bindings(), button, &Binding::name)->positive.front();
    return fmt::format("F{}", int(key) - int(Key::F1) + 1);
}

std::vector<HotKey> hotKeys(const Plaza& plaza) {
    std::vector<HotKey> keys{
        {"WASD", "Walk"},           {"P", "Free the mouse"},    {"0 – 9", "Viewpoints"}, {"Enter", "Play the film"},
        {"<  >", "Earlier, later"}, {"−  +", "Slower, faster"}, {"T", "Time runs"},      {"O", "Shadows"},
    };
    // These come from the same list that `addKeys` registers, so the card and the keyboard agree.
    // The other rows are plain text, to be kept in step by hand.
    for (const EffectKey& effect : plaza.effectKeys) keys.push_back({functionKeyOf(effect.button), effect.caption});
    keys.insert(keys.end(), {{"F7", "Screen reflection"},
                             {"F8", "Mirror floor"},
                             {"F12", "Large screenshot"},
                             {"I", "Hide these cards"},
                             {"Esc", "Leave"}});
    return keys;
}

void fillKeyCard(Widget& card, const Plaza& plaza) {
    makeCompact(card, anchor::topLeft);
    // Has to follow `makeCompact`, which sets the whole place and with it a width of 236.
    card.place.width = 204;
    card.object().add<SetTreeBehaviour>().canvas = card.transform().parent();
    for (const HotKey& key : hotKeys(plaza)) {
        Widget& row = kit::row(card, kit::wide, 0);
        addLine(row, key.keys, kit::Role::Strong, {.width = 52}).style.color = theme::accent;
        addLine(row, key.meaning);
    }
}

Toggle& addToggle(Widget& card, const std::string& caption) {
    Toggle& toggle = kit::toggle(card, caption);
    toggle.padding.top = toggle.padding.bottom = 7;
    toggle.label->text = caption;
    toggle.label->style.size = textSize;
    return toggle;
}

/// Alt and the digit flip it too.
Toggle& addToggle(Widget& card, const std::string& caption, int digit) {
    Toggle& toggle = addToggle(card, caption);
    addLine(toggle, fmt::format("Alt {}", digit), kit::Role::Strong, {.anchor = anchor::right}).style.color =
        theme::accent;
    ToggleWithKey& key = toggle.object().add<ToggleWithKey>();
    key.theKey = digit;
    key.requireModifier = true;
    return toggle;
}

/// Has `toggle` pass its state to `set`, with the component, for as long as that lives.
template <class T, class Setter>
void connect(Toggle& toggle, bool isOn, T& component, Setter set) {
    // The state is set before the callback is attached, so `set` does not run here. `isOn`
    // therefore has to match what the component already does, or the two disagree until the first
    // click.
    toggle.setOn(isOn);
    toggle.onChange = [toggle = Handle(toggle), component = Handle(component), set] {
        // The component may be gone by the time the toggle is used, so its handle is tested first;
        // the toggle itself owns this callback. `std::invoke` lets `set` be a member function or a
        // lambda that takes the component.
        if (component) std::invoke(set, *component, toggle->isOn());
    };
}

class ClockReading : public Component {
public:
    Handle<TimeOfDayManager> clock;

private:
    void onLateFrame() override {
        // Counts in whole minutes, cutting off the rest. A time of 0.5 is hour 12 + 0.25 * 30 =
        // 19.5, thus 1170 minutes, shown as "19:30".
        const int minutes = int(hourAt(clock->time) * 60);
        get<Text>()->text = fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
    }
};

Slider& addSlider(Widget& card, const std::string& caption, float maximum, float value) {
    Widget& row = kit::row(card, kit::wide, 0);
    addLine(row, caption, kit::Role::Body, {.width = 50});
    Slider& slider = kit::slider(row, caption + "Slider", 0, maximum);
    slider.place.height = 32;
    // Set before the caller attaches `onChange`, so the starting value does not reach that
    // callback.
    slider.setValue(value);
    return slider;
}

void addTimeControls(Widget& card, TimeOfDayManager& clock) {
    kit::label(card, "", kit::Role::Strong).object().add<ClockReading>().clock = clock;
    clock.timeSlider = addSlider(card, "Time", TimeOfDayManager::dayLength, clock.defaultTime);
    clock.timeSlider->onChange = action(clock, &TimeOfDayManager::ChangeTime);
    clock.speedSlider = addSlider(card, "Speed", 1, 0.5f);
    clock.speedSlider->onChange = action(clock, &TimeOfDayManager::ChangeSpeed);
    // Called by hand, since the slider got its 0.5 before its callback was attached. It takes no
    // argument, so keep it after `speedSlider` is assigned.
    clock.ChangeSpeed();
    clock.autoCycleTimeToggle = addToggle(card, "Time runs");
    connect(*clock.autoCycleTimeToggle, clock.autoCycleTime, clock, &TimeOfDayManager::ChangeContinuousUpdates);
}

void fillColorSets(ColorThingy& sets, const Swatch& swatch) {
    sets.randomDiscoMode = swatch.isRandom;
    // Steps of 0.125 are exact in binary, so the loop does reach 1 and adds nine stops. Hues 0 and
    // 1 are the same red, which closes the rainbow without a seam.
    for (float hue = 0; hue <= 1; hue += 0.125f) sets.randomColors.stops.push_back({hue, Color::hsv(hue, 0.7f, 1)});
    const Gradient agents{{0, Color::hex(swatch.agents[0])}, {1, Color::hex(swatch.agents[1])}};
    sets.things = {
        {tags::lamp, Color::hex(swatch.lamps)},
        {.tag = tags::fountain, .color = Color::hex(swatch.fountain), .intensity = 2, .affectMaterial = true},
        {tags::agent, agents.at(0), swatch.isRandom ? sets.randomColors : agents},
    };
    // Collected once, at this moment: agents made later are not in the list. `furnishPlaza` adds
    // the guardians before the interface for that reason.
    sets.masterListagentProps = handlesOf(Scenes::findComponents<AgentProperties>());
}

/// Turning one on turns the others off.
void addSwatches(Widget& card, int& digit) {
    Widget& group = kit::column(card, kit::wide, card.gap);
    // The painter sits on a column of its own, so that the search below it finds the swatch
    // toggles and not the card's other toggles, such as "Time runs".
    ColorSwatch& painter = group.object().add<ColorSwatch>();
    for (const Swatch& swatch : swatches) {
        Toggle& toggle = addToggle(group, swatch.name, ++digit);
        toggle.label->style.color = Color::hex(swatch.lamps);
        fillColorSets(toggle.object().add<ColorThingy>(), swatch);
        connect(toggle, &swatch == swatches, painter, [toggle = Handle(toggle)](ColorSwatch& painter, bool isOn) {
            // Acts only when this toggle goes on. If switching another one off runs that one's
            // callback, it arrives here with `isOn` false and touches no further toggle, so the
            // calls cannot go round in a circle.
            for (Toggle* other : painter.object().getAllBelow<Toggle>())
                if (isOn && other != toggle.get()) other->setOn(false);
            painter.ChangeColor(*toggle);
        });
    }
}

void addLightSwitches(Widget& card, const Plaza& plaza, int& digit) {
    // The digits run on from the swatches: with four of those, these switches get Alt 5 to Alt 8.
    connect(addToggle(card, "All lamps", ++digit), false, plaza.lamps.alwaysOn, [](LightAlwaysOn& lamps, bool isOn) {
        lamps.alwaysOn = isOn;
        lamps.validate();
    });
    connect(addToggle(card, "Bounce", ++digit), true, plaza.lamps.bounce, [](GlobalIllumOnProps& lamps, bool isOn) {
        lamps.enableGIonProps = isOn;
        lamps.validate();
    });
    connect(addToggle(card, "Fountain", ++digit), true, plaza.lamps.fountain, &LampLight::SetLight);
    connect(addToggle(card, "Torch", ++digit), false, plaza.visitor.torch, &FlashLight::SetLight);
}

Widget& addControlCard(Widget& canvas, const Plaza& plaza) {
    Widget& card = kit::card(canvas);
    makeCompact(card, anchor::topRight);
    // Passed by reference and raised before each use, so the sections share one sequence.
    // Reordering the calls below changes which key belongs to which toggle.
    int digit = 0;
    addTimeControls(card, plaza.heavens.clock);
    kit::divider(card).place.margin = {0, 4};
    addSwatches(card, digit);
    kit::divider(card).place.margin = {0, 4};
    addLightSwitches(card, plaza, digit);
    return card;
}

/// Says what became of the screenshot.
class ShotNotice : public Component {
public:
    Handle<HiResScreenShots> shots;

private:
    // Writes the text as soon as the label appears, so that it does not begin with the words of
    // the previous screenshot.
    void onEnable() override { onFrame(); }
    void onFrame() override {
        using enum HiResScreenShots::Outcome;
        const auto outcome = shots->outcome();
        get<Text>()->text = outcome == None ? "Taking a screenshot…"
                            : outcome == Failed
                                ? "The screenshot could not be saved"
                                : fmt::format("Saved as \"{}\" in the current folder", shots->ScreenShotName(0, 0));
    }
};

void addScreenshots(Widget& canvas) {
    HiResScreenShots& shots = SceneObject::create("Screenshots").add<HiResScreenShots>();
    shots.resWidth = 3840;
    shots.resHeight = 2160;
    Text& notice = kit::label(canvas, "", kit::Role::Hud, {.anchor = anchor::bottom, .margin = 2 * theme::margin});
    notice.show(false);
    notice.object().add<ShotNotice>().shots = shots;
    // The notice starts hidden and is handed over here, as `shots` has the task of showing it.
    shots.enableObjects = {notice.object()};
}

}  // namespace

ObjectList addInterface(const Plaza& plaza) {
    Text& title = addShowcaseCaption("Plaza");
    Widget& keyCard = *title.object().parent()->get<Widget>();
    Widget& canvas = *keyCard.object().getAbove<Canvas>();
    title.place.anchor = anchor::left;
    fillKeyCard(keyCard, plaza);
    addScreenshots(canvas);
    return {keyCard.object(), addControlCard(canvas, plaza).object()};
}

}  // namespace taltrove::content::plaza
