#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"

namespace taltrove {
namespace {

class PlazaEffectsTest : public GameTest {
protected:
    /// The camera's picture in the frame in which it has turned a little, to give the motion blur something to do.
    Bitmap picture() {
        Transform& camera = Camera::main()->transform();
        driver->engine.screenshot();
        driver->frame();
        const Quat usual = camera.localRotation();
        camera.turnLocal({0, 3, 0});
        Bitmap turned = driver->engine.screenshot();
        camera.setLocalRotation(usual);
        driver->frame();
        return turned;
    }

    static float shareThatDiffers(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) count += std::abs(a.pixels[i].r - b.pixels[i].r) > 12;
        return float(count) / float(a.pixels.size());
    }
};

TEST_F(PlazaEffectsTest, EveryKeySwitchesItsEffectOnAndOff) {
    start("Plaza");
    driver->resize({320, 180});
    driver->key(Key::T);
    driver->key(Key::I);
    driver->key(Key::Period, 0.75f);  // on into the night
    driver->wait(8);
    driver->key(Key::Digit7);
    driver->key(Key::F8);  // the mirror would hide the other reflection
    for (const Key key : {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5, Key::F6, Key::F7, Key::F8}) {
        const Bitmap before = picture();
        driver->key(key);
        const float changed = shareThatDiffers(before, picture());
        driver->key(key);
        const float drift = shareThatDiffers(before, picture());
        EXPECT_GT(changed, drift + 0.02f) << "F" << int(key) - int(Key::F1) + 1;
    }
}

}  // namespace
}  // namespace taltrove
