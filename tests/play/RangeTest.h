#pragma once

#include <gmock/gmock.h>

#include "core/QdGlbOptions.h"
#include "drive/Range.h"
#include "engine/audio/Audio.h"
#include "engine/host/Settings.h"
#include "location/LocationKeys.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevGun.h"
#include "play/QdPCSlots.h"
#include "play/QdRuleReferee.h"
#include "support/GameTest.h"

namespace taltrove {

/// The whole game, with `range` as its only built-in level.
class RangeTest : public GameTest {
protected:
    /// 8 cm across, and it bursts.
    static constexpr const char* bottle = "QdBottleWine01";

    void launch() {
        Settings::setInt("versionSave", QdGlbOptions::version);  // as if the packaged levels were installed
        start();
    }
    void play() { range.play(*driver); }
    void shoot(const char* name) { driver->shoot(driver->findObject(name)); }
    /// Walks up to the object and uses it.
    void use(const char* name) {
        SceneObject& thing = driver->findObject(name);
        driver->walkTo(thing.transform().position(), 1.5f);
        driver->aimAt(thing);
        driver->key(Key::E);
        driver->wait(1);
    }
    void fireAtTheSky() {
        driver->aimAt(Range::at({0, 60, 60}));
        driver->key(Key::MouseLeft);
        driver->wait(0.3f);
    }
    void pressStripButton(const char* tooltip) {
        driver->freePointer();
        if (!driver->canClick(tooltip)) driver->click("Show main menu");
        driver->click(tooltip);
    }
    /// From the start menu to the saves of the range.
    void openSavesOfRange() {
        driver->click("Game - levels");
        driver->click(range.name);
    }

    static QdCurPlaeyr& player() { return *QdGlbOptions::CurPlayer; }
    static QdPCSlots& slots() { return *player().m_Slots; }
    static QdRuleReferee& referee() { return *QdRuleReferee::me1; }
    template <class T>
    T& find(const char* name) {
        return *driver->findObject(name).getBelow<T>(Search::IncludeInactive);
    }
    /// As the file on disk holds it.
    int storedCurrency() const {
        Settings::open(dataFolder / "settings.json");
        return Settings::getInt("currencySum", 200);
    }

    Range range;
};

}  // namespace taltrove
