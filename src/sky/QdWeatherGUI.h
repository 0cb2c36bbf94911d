#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"

namespace taltrove {

class QdActiveRain;
class WindZone;

/// The weather panel below the menu strip: the temperature, and switches for moon, sun, wind, clouds, rain and fog.
class QdWeatherGUI : public Component {
public:
    Handle<QdActiveRain> ActiveRain;
    bool isCurWindZone = false;

    /// Makes the wind zone and the grass follow `isCurWindZone`.
    void SetWindZone();
    /// Such as "t: 21.46 °C".
    static std::string temperatureText();

private:
    void onStart() override;
    void onGui() override;

    Handle<WindZone> curWindZone;
    // Each switch while it is off, and while it is on
    GuiContent GuiCntIsSun, GuiCntIsSunSel, GuiCntIsMoon, GuiCntIsMoonSel, GuiCntIsWind, GuiCntIsWindSel;
    GuiContent GuiCntIsRain, GuiCntIsRainSel, GuiCntIsCloud, GuiCntIsCloudSel, GuiCntIsFog, GuiCntIsFogSel;
};

}  // namespace taltrove
