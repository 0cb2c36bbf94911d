/*
 * Turns a stick's two axes into a direction in quarter turns and a speed, and steps that speed
 * within its limits.
 */
#include "character/vok_zel_CharecterControllerAttribute.h"

namespace taltrove {

bool vok_zel_CharecterControllerAttribute::getMoveDirect(float Horiz, float Vert, float& MoveDirect, float& MoveSpeed) {
    MoveDirect = MoveSpeed = 0;
    const float deflection = std::hypot(Horiz, Vert);
    // The negated test also turns away NaN, and it keeps a zero deflection from reaching the
    // division below.
    if (!(deflection >= minSpeed)) return false;

    const float quarterTurns = std::acos(std::clamp(Vert / deflection, -1.f, 1.f)) / (pi / 2);
    // Full right gives 1; full left also measures 1 and becomes 4 - 1 = 3.
    MoveDirect = Horiz >= 0 ? quarterTurns : 4 - quarterTurns;
    MoveSpeed = maxSpeed * std::min(deflection, 1.f);
    return true;
}

bool vok_zel_CharecterControllerAttribute::getMoveDirect(float Horiz, float Vert) {
    isMove = getMoveDirect(Horiz, Vert, moveType, moveSpeed);
    return isMove;
}

void vok_zel_CharecterControllerAttribute::stepMoveSpeed(float steps) {
    moveSpeed = std::clamp(moveSpeed + steps * moveSpeedStep, minSpeed, maxSpeed);
}

}  // namespace taltrove
