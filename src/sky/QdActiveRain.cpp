/*
 * Forces the sky's random number for rain to 0 while the switch is on and to 100 while it is off.
 */
#include "sky/QdActiveRain.h"

#include "sky/QdSkyProject.h"

namespace taltrove {

void QdActiveRain::loadDice() const {
    QdSkyProject::rainlight = rainCheck;
    QdSkyProject::weather.rainSettings.randomNumber = rainCheck ? 0 : 100;
}

}  // namespace taltrove
