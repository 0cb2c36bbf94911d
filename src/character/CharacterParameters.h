#pragma once

#include <string_view>

/// The animator parameters of a humanoid: the contract between its action layer and its state machine.
namespace taltrove::parameter {

inline constexpr std::string_view idling = "Idling";
inline constexpr std::string_view moveType = "MoveType";  ///< Quarter turns clockwise from straight ahead.
inline constexpr std::string_view crouch = "Crouch";
inline constexpr std::string_view rotateLeft = "RotateLeft";
inline constexpr std::string_view rotateRight = "RotateRight";
inline constexpr std::string_view jumping = "Jumping";
inline constexpr std::string_view falling = "Falling";
inline constexpr std::string_view aimY = "AimY";  ///< The vertical look angle, -1..1.
inline constexpr std::string_view nonCombat = "NonCombat";
inline constexpr std::string_view controlled = "Controlled";  ///< By the player.
inline constexpr std::string_view weaponState = "WeaponState";
inline constexpr std::string_view attackKind = "AnimIndex";
inline constexpr std::string_view attackTrigger = "Use";
inline constexpr std::string_view attackOnRun = "isAttackOnRun";
inline constexpr std::string_view reloadType = "ReloadType";
inline constexpr std::string_view useType = "UseType";
inline constexpr std::string_view painType = "PainType";
inline constexpr std::string_view death = "Death";
inline constexpr std::string_view climb = "Climb";

}  // namespace taltrove::parameter
