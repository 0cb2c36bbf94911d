#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "texts/TextIds.h"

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

    /// Returns whether the player has just flipped `isOn`.
    bool drawSwitch(int column, int row, const std::string& picture, IDsGUIButton tipWhileOff, bool& isOn) const;

    Handle<WindZone> curWindZone;
};

}  // namespace taltrove
