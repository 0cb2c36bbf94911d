#pragma once

#include <string>

namespace taltrove {

/// The captions of the key hints, and of the editor's buttons and dialogs.
enum class Word {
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
    Move,
    Fire,
    Reload,
    Use,
    ChangeWeapon,
    ChangeView,
    Climb,
    Delete,
    RuleIsKept,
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
std::string wordFor(Word word);

}  // namespace taltrove
