#include "sky/QdWeatherGUI.h"

#include <algorithm>

#include "core/QdLocale.h"
#include "editor/QdEditorGUI.h"
#include "engine/render/WindZone.h"
#include "engine/scene/Resources.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Gui.h"
#include "play/QdMenuManager.h"
#include "sky/QdActiveRain.h"
#include "sky/QdSkyProject.h"

namespace taltrove {
namespace {

using Metrics = QdEditorGUI;
using Sky = QdSkyProject;

void show(const Handle<SceneObject>& object, bool isShown) {
    if (object) object->setActive(isShown);
}

}  // namespace

void QdWeatherGUI::SetWindZone() {
    if (!curWindZone) return;
    curWindZone->strength = isCurWindZone ? 1 : 0;
    curWindZone->turbulence = isCurWindZone ? 0.5f : 0;
    if (const Terrain* terrain = Terrain::active()) terrain->data->grassWaving = isCurWindZone ? 0.5f : 0;
}

std::string QdWeatherGUI::temperatureText() {
    std::string text = fmt::format("t: {:.2f} °C", Sky::temperature.actualtemperature);
    if (QdLocale::language != QdLocale::Language::English) std::ranges::replace(text, '.', ',');
    return text;
}

void QdWeatherGUI::onStart() {
    ActiveRain = get<QdActiveRain>();
    if (const Terrain* terrain = Terrain::active()) curWindZone = terrain->get<WindZone>();
}

void QdWeatherGUI::onGui() {
    using enum IDsGUIButton;
    SetWindZone();
    if (!QdMenuManager::me1 || !QdMenuManager::isMainMenuButton || !QdMenuManager::isMainMenu) return;

    Gui::box({Metrics::WeatherTopLeftX, Metrics::WeatherTopLeftY, Metrics::WeatherLabelWidth, Metrics::WeatherLabelHight},
             temperatureText(), QdMenuManager::me1->CommonSkin->box);
    sky::Lighting& lights = Sky::lightSettings;
    if (drawSwitch(0, 0, "Moon", QdiW_Moon, lights.moonInGame)) show(lights.Moon, lights.moonInGame);
    if (drawSwitch(0, 1, "Sun", QdiW_Sun, lights.dinamicLight)) show(lights.Sun, lights.dinamicLight);
    if (curWindZone) drawSwitch(1, 0, "Wind", QdiW_Wind, isCurWindZone);
    drawSwitch(1, 1, "Cloud", QdiW_Cloud, Sky::cloudSettings.cloudsInGame);
    if (ActiveRain) drawSwitch(2, 0, "Rain", QdiW_Rain, ActiveRain->rainCheck);
    drawSwitch(2, 1, "Fog", QdiW_Fog, Sky::fogSettings.dinamicFog);
}

bool QdWeatherGUI::drawSwitch(int column, int row, const std::string& picture, IDsGUIButton tipWhileOff,
                              bool& isOn) const {
    const Vec2 size{Metrics::WidthButtonSt, Metrics::HightButtonSt}, gap{Metrics::InterButtonX, Metrics::InterButtonY};
    const Vec2 first{Metrics::WeatherTopLeftX, Metrics::WeatherTopLeftY + Metrics::WeatherLabelHight + gap.y};
    // Each tool tip for a switch that is on follows the one for the same switch off.
    const GuiContent content{Resources::load<Sprite>("QdEditor/Button_QdiW_" + picture + (isOn ? "Sel" : "")),
                             QdLocale::getGUIButtonString(IDsGUIButton(int(tipWhileOff) + isOn))};
    if (!Gui::button(Rect::from(first + Vec2{column, row} * (size + gap), size), content, Metrics::GuiStCommon))
        return false;
    QdEditorGUI::isGUIButtonPress = true;
    isOn = !isOn;
    return true;
}

}  // namespace taltrove
