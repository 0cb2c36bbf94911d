/*
 * Times the frame in which a bullet bursts a target, and watches memory and object count during
 * long automatic fire. Both kinds start with `standReady`, which opens a range and puts a machine
 * gun in the player's hand. The bursts do not use that gun: they place a bullet right before the
 * target, so that the hit falls into one known frame.
 */
#include <chrono>

#include "bench/Bench.h"
#include "content/objects/Catalogue.h"
#include "drive/Range.h"
#include "engine/host/Heap.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemBullet.h"
#include "play/QdItemDevA.h"
#include "play/QdPCSlots.h"

namespace taltrove {

namespace {

SceneObject& copyOf(const char* key, Vec3 place) {
    return Templates::load(content::Catalogue::pathOf(key))->copy(Range::at(place), noRotation);
}

/// Opens a range with the machine gun in the player's hand.
QdItemDevA& standReady(const Range& range) {
    range.play(bench::game());
    QdPCSlots& slots = *QdGlbOptions::CurPlayer->m_Slots;
    slots.selectSlot(slots.Add(copyOf("MachineGun_00", Vec3{0})));
    // Gives the gun a second to come to hand before anyone asks for the selected device.
    bench::game().wait(1);
    return *slots.getSelectDevice();
}

/// The undrawn frame in which a bullet bursts a target. `quietFrameMs` is the frame before it.
void shootTarget(benchmark::State& state, const char* key) {
    Driver& driver = bench::game();
    standReady({});
    const auto timeFrame = [&] {
        const auto before = std::chrono::steady_clock::now();
        driver.frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    };
    double quiet = 0;
    for (auto _ : state) {
        SceneObject& target = copyOf(key, {0, 0.6f, 6});
        // Lets the new target come to rest, and the remains of the last burst settle, before the
        // quiet frame.
        driver.wait(7);
        quiet += timeFrame();
        // Read only now, as the target may have moved while it settled.
        const Vec3 middle = target.get<Collider>()->bounds().center();
        SceneObject& bullet = Templates::load("QdiBullets/Bullet_PM")->copy(middle - axis::forward, noRotation);
        // The bullet is one metre short of the middle, but is told that it started three metres
        // short, so its path leads into the target.
        bullet.get<QdItemBullet>()->SetStartPosition(middle - axis::forward * 3.0f, QdGlbOptions::CurPlayer.get(), 1);
        bullet.destroy(0.1f);
        // Only this frame counts as the iteration's time; the setup and the quiet frame do not.
        state.SetIterationTime(timeFrame());
    }
    // The sum is in seconds, so this is the mean in milliseconds.
    state.counters["quietFrameMs"] = 1000 * quiet / static_cast<double>(state.iterations());
}

/// Five minutes of automatic fire at a paper target, after one to warm up. Neither counter may grow.
void automaticFire(benchmark::State& state) {
    Driver& driver = bench::game();
    Range range;
    range.put("QdiTarget01", {0, 1, 10});
    QdItemDevA& gun = standReady(range);
    gun.CurNumShellInMagazine = QdItemDevA::mostRounds;
    driver.aimAt(driver.findObject("QdiTarget01"));
    driver.down(Key::MouseLeft);
    // The minute of warming up, before the first figures are read.
    driver.wait(60);

    const double heap = heapInUse();
    const int objects = Scenes::objectCount();
    const int rounds = gun.countRounds();
    for (auto _ : state) driver.wait(300);
    state.counters["heapGrowthMB"] = heapInUse() - heap;
    state.counters["objectGrowth"] = Scenes::objectCount() - objects;
    // The rounds go down as the gun fires, hence the earlier count minus the later.
    state.counters["shots"] = rounds - gun.countRounds();
    driver.up(Key::MouseLeft);
}

// The key serves twice: bare as the name of the case, and as a string for `copyOf`.
#define BURST_BENCHMARK(key) \
    BENCHMARK_CAPTURE(shootTarget, key, #key)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20)

BURST_BENCHMARK(QdBottleWine01);
BURST_BENCHMARK(QdPumpkin_zug_01);
BURST_BENCHMARK(QdWoodBarrel01);
BURST_BENCHMARK(QdWallGlass);
TALTROVE_BENCHMARK(automaticFire)->Iterations(1);

}  // namespace

}  // namespace taltrove
