/*
 * Fills in the default rain colours, in the order top, bottom and ambient; kinds and phases not
 * named here stay clear.
 */
#include "sky/SkySettings.h"

namespace taltrove::sky {

Rain::Rain() {
    using enum Phase;
    constexpr auto rgba = Color::bytes;

    springRain.lightRain.colorsRain = {
        RainColors{rgba(80, 80, 80, 142), rgba(167, 167, 167, 155), rgba(95, 95, 95, 0)},
        RainColors{rgba(82, 117, 146, 143), rgba(166, 166, 166, 117), rgba(141, 141, 141, 0)},
        RainColors{rgba(105, 76, 49, 83), rgba(57, 65, 92, 30), rgba(95, 95, 95, 0)},
        RainColors{rgba(25, 55, 77, 60), rgba(64, 69, 83, 24), rgba(47, 47, 47, 0)}};
    RainColors& springStorm = springRain.heavyRain.colorsRain[Sunrise];
    springStorm = {rgba(139, 139, 139, 110), rgba(83, 0, 206, 149), rgba(188, 188, 188, 164)};
    // The value lies between 1/255 and 2/255, which bytes cannot express, and must come after the
    // assignment, which sets green to 0.
    springStorm.bottomColor.g = 0.0066536f;

    RainKind& autumnDrizzle = auttumRain.lightRain;
    // This is below the general 25, so autumn's light rain needs 5 to below 17 degrees.
    autumnDrizzle.maximumtemperature = 17;
    autumnDrizzle.colorsRain[Sunrise] = {rgba(185, 124, 124, 134), rgba(169, 167, 167, 147), rgba(124, 124, 124, 0)};

    winterRain.lightRain.colorsRain[Day] = {rgba(58, 58, 58, 79), rgba(23, 32, 90, 58), rgba(73, 73, 73, 0)};
    winterRain.lightRain.colorsRain[Night] = {rgba(58, 58, 58, 90), rgba(23, 32, 90, 62), rgba(73, 73, 73, 0)};
}

}  // namespace taltrove::sky
