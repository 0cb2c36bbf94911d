/*
 * Draws the temperature and a grid of toggles that work straight on the sky's shared settings. A
 * flipped switch writes its flag by reference; sun and moon are also shown or hidden at once,
 * clouds and fog are left to the sky's next physics step, and wind waits for the next SetWindZone.
 * The switches for wind and rain are left out where the wind zone or the rain component is
 * missing.
 */
#include "sky/QdWeatherGUI.h"

#include <algorithm>

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "editor/ButtonPicture.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Screen.h"
#include "engine/render/WindZone.h"
#include "engine/terrain/Terrain.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"
#include "sky/QdActiveRain.h"
#include "sky/QdSkyProject.h"

namespace taltrove {
namespace {

using Metrics = QdEditorGUI;
using Sky = QdSkyProject;

void show(const Handle<SceneObject>& object, bool isShown) {
    if (object) object->setActive(isShown);
}

// A true result also proves that there is a current player, which onGui relies on when it
// dereferences CurPlayer.
bool hasSlotsButton() {
    const QdPCSlots* slots = QdGlbOptions::CurPlayer ? QdGlbOptions::CurPlayer->m_Slots.get() : nullptr;
    return slots && slots->isActive;
}

/// To the left of the button that opens the slots, where there is one.
Vec2 panelCorner() {
    const float room = hasSlotsButton() ? float(Screen::width()) - Metrics::DownRightX + Metrics::WidthButtonSt : 0;
    return {Metrics::WeatherTopLeftX - room, Metrics::WeatherTopLeftY};
}

/// Returns whether the player has just flipped `isOn`.
bool drawSwitch(Vec2 cell, const GuiContent& whileOff, const GuiContent& whileOn, bool& isOn) {
    // The cell is column and row: {1, 0} lies one button and one gap to the right of the first, in
    // the same row.
    const Vec2 size{Metrics::WidthButtonSt, Metrics::HightButtonSt}, gap{Metrics::InterButtonX, Metrics::InterButtonY};
    const Vec2 first = panelCorner() + Vec2{0, Metrics::WeatherLabelHight + gap.y};
    if (!Gui::button(Rect::from(first + cell * (size + gap), size), isOn ? whileOn : whileOff, Metrics::GuiStCommon))
        return false;
    QdEditorGUI::isGUIButtonPress = true;
    isOn = !isOn;
    return true;
}

}  // namespace

void QdWeatherGUI::SetWindZone() {
    // Without a wind zone the grass is left as it is, too.
    if (!curWindZone) return;
    curWindZone->strength = isCurWindZone ? 1 : 0;
    curWindZone->turbulence = isCurWindZone ? 0.5f : 0;
    if (const Terrain* terrain = Terrain::active()) terrain->data->grassWaving = isCurWindZone ? 0.5f : 0;
}

std::string QdWeatherGUI::temperatureText() {
    std::string text = fmt::format("t: {:.2f} °C", Sky::temperature.actualtemperature);
    // The decimal point is the only full stop in the text, so 21.46 becomes 21,46 and nothing else
    // changes.
    if (QdLocale::language != QdLocale::Language::English) std::ranges::replace(text, '.', ',');
    return text;
}

void QdWeatherGUI::onStart() {
    ActiveRain = get<QdActiveRain>();
    if (const Terrain* terrain = Terrain::active()) curWindZone = terrain->get<WindZone>();

    using enum IDsGUIButton;
    GuiCntIsSun = buttonContent("QdiW_Sun", QdiW_Sun);
    GuiCntIsSunSel = buttonContent("QdiW_SunSel", QdiW_SunSel);
    GuiCntIsMoon = buttonContent("QdiW_Moon", QdiW_Moon);
    GuiCntIsMoonSel = buttonContent("QdiW_MoonSel", QdiW_MoonSel);
    GuiCntIsWind = buttonContent("QdiW_Wind", QdiW_Wind);
    GuiCntIsWindSel = buttonContent("QdiW_WindSel", QdiW_WindSel);
    GuiCntIsRain = buttonContent("QdiW_Rain", QdiW_Rain);
    GuiCntIsRainSel = buttonContent("QdiW_RainSel", QdiW_RainSel);
    GuiCntIsCloud = buttonContent("QdiW_Cloud", QdiW_Cloud);
    GuiCntIsCloudSel = buttonContent("QdiW_CloudSel", QdiW_CloudSel);
    GuiCntIsFog = buttonContent("QdiW_Fog", QdiW_Fog);
    GuiCntIsFogSel = buttonContent("QdiW_FogSel", QdiW_FogSel);
}

void QdWeatherGUI::onGui() {
    // This comes before the returns so that the wind follows isCurWindZone even while the panel is
    // hidden.
    SetWindZone();
    if (!QdMenuManager::me1 || !QdMenuManager::isMainMenuButton || !QdMenuManager::isMainMenu) return;
    if (hasSlotsButton() && QdGlbOptions::CurPlayer->isOpenSlots) return;

    Gui::box(Rect::from(panelCorner(), {Metrics::WeatherLabelWidth, Metrics::WeatherLabelHight}), temperatureText(),
             QdMenuManager::me1->CommonSkin->box);
    sky::Lighting& lights = Sky::lightSettings;
    // By day SunTrajectory hides the moon again in the next physics step if it is moving the sun,
    // so switching the moon on then has no lasting effect until night.
    if (drawSwitch({0, 0}, GuiCntIsMoon, GuiCntIsMoonSel, lights.moonInGame)) show(lights.Moon, lights.moonInGame);
    // While rain pours, cloudOver likewise hides the sun again in the next physics step.
    if (drawSwitch({0, 1}, GuiCntIsSun, GuiCntIsSunSel, lights.dinamicLight)) show(lights.Sun, lights.dinamicLight);
    if (curWindZone) drawSwitch({1, 0}, GuiCntIsWind, GuiCntIsWindSel, isCurWindZone);
    drawSwitch({1, 1}, GuiCntIsCloud, GuiCntIsCloudSel, Sky::cloudSettings.cloudsInGame);
    if (ActiveRain) drawSwitch({2, 0}, GuiCntIsRain, GuiCntIsRainSel, ActiveRain->rainCheck);
    drawSwitch({2, 1}, GuiCntIsFog, GuiCntIsFogSel, Sky::fogSettings.dinamicFog);
}

}  // namespace taltrove
