#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

class Text;

/// The game clock. It shows the time left under a limit, and the time played without one.
class QdTimer : public Component {
public:
    /// It resets before the scene controller restores a saved time.
    static constexpr int order = stepOrder::first;
    static inline Handle<QdTimer> me1;

    static inline float timeLimit = 600;  ///< Seconds; 0 or less for none.
    static inline float timeCurent = 0;   ///< Seconds played.
    static inline bool isPause = true;
    static inline bool isStop = false;

    Handle<Text> TXT_timeLimit;
    Handle<Text> TXT_timeCurrent;
    Handle<SceneObject> PauseIcon;
    Handle<SceneObject> TimeIcon;

    static void ResetDft();
    void setTimeLimit(float seconds);
    void Pause(bool isPaused);
    /// Stops for good, and tells the referee that time is up.
    void Stop();

    /// The time played, as whole minutes and the seconds beyond them.
    static int getMinuts();
    static int getSecunds(int minutes);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    void showIcon(bool isPaused);
};

}  // namespace taltrove
