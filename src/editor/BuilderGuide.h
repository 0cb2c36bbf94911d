#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

class Text;
class Widget;

/// Tells the builder what is going on and which keys apply, by showing each of its cues in that cue's situation.
class BuilderGuide : public Component {
public:
    enum class Situation {
        Always,
        WithKeyboard,
        WithTouch,
        Roaming,  ///< Outside edit mode.
        Flying,
        Editing,
        Holding,
        HoldingScalable,
        HoldingMaze,
        Picking,  ///< In take mode with an empty hand.
    };
    struct Cue {
        Handle<Widget> widget;
        Situation situation;
    };

    std::vector<Cue> cues;
    Handle<Text> status;  ///< Says what a click does in take mode, and how far a maze has grown.

private:
    void onLateFrame() override;
};

}  // namespace taltrove
