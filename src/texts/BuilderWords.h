#pragma once

#include <string>

namespace taltrove {

/// The captions of the editor's hints, buttons and dialogs.
enum class BuilderWord {
    Place,
    LeaveInAir,
    DropToGround,
    PutAway,
    MoveInHand,
    Turn,
    Resize,
    FreePointer,
    Snap,
    TakeMode,
    TakeOrDelete,
    Take,
    PickToTake,
    PickToDelete,
    PickNothing,
    Fly,
    RiseAndSink,
    Jump,
    Crouch,
    StandUp,
    Zoom,
    ZoomIn,
    ZoomOut,
    TopView,
    ToPalette,
    Teams,
    Alliance,
    Colour,
    Red,
    Blue,
    Green,
    Yellow,
    Violet,
    Orange,
    Experience,
    Bots,
    Uses,
    AddUses,
    PriceOfOne,
    Price,
    Balance,
    Count
};

/// In the player's language.
std::string wordFor(BuilderWord word);

}  // namespace taltrove
