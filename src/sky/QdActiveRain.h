#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// While enabled, it takes the rain out of the hands of chance.
class QdActiveRain : public Component {
public:
    static inline Handle<QdActiveRain> me1;

    bool rainCheck = false;

    /// Sets the sky's dice so that they give what the switch says.
    void loadDice() const;

private:
    void onWake() override { me1 = this; }
    void onPhysicsStep() override { loadDice(); }
};

}  // namespace taltrove
