#pragma once

#include <array>
#include <string>
#include <string_view>

/// The keys of a location file that its writer and its reader share.
namespace taltrove::locationKey {

inline constexpr const char* version = "version";
inline constexpr const char* terrain = "Terrain_name";
inline constexpr const char* level = "GameLevel";

inline constexpr const char* playTime = "QdTimer_timeCurent";
inline constexpr const char* bulletsLeft = "RuleState_NumBullets";
inline constexpr const char* targetsHit = "RuleState_HitTarget";
inline constexpr const char* score = "CurPlayerScope";

inline constexpr std::array playerPosition{"PlayerPositionX", "PlayerPositionY", "PlayerPositionZ"};
inline constexpr std::array playerAngles{"PlayerAnglesX", "PlayerAnglesY", "PlayerAnglesZ"};
inline constexpr const char* playerNumber = "curPlayerNum";
inline constexpr const char* builder = "QD_FPSController";

inline constexpr const char* hour = "currentTime";
inline constexpr const char* isTimeRunning = "TimeIsAutoTime";
inline constexpr const char* daySpeed = "daySpeedMultiplier";

inline constexpr const char* itemCount = "NumQdItems";
/// The most objects that a location holds: the writer refuses to write more, and the reader to read more.
inline constexpr int mostItems = 100'000;
/// Each object has at most a line of each kind below; a text of more lines is no location.
inline constexpr int mostLines = 12 * mostItems + 1'000;

// Each of these is followed by the number of an object
inline constexpr const char* item = "QdItem";
inline constexpr const char* device = "QdItemDevA";
inline constexpr const char* preset = "QdPreset";
inline constexpr const char* turret = "TowerController";
inline constexpr const char* carousel = "QdiCaruselBehaviour";
inline constexpr const char* popUpTarget = "QdPopUpTargetController";
inline constexpr const char* use = "QdItemUse";
inline constexpr const char* spawnPoint = "QdTeamLocation";
inline constexpr const char* character = "QdCurPlaeyr";
inline constexpr const char* parent = "Parent";
inline constexpr const char* slots = "QdPCSlots";

/// Followed by 0 to 5.
inline constexpr const char* team = "QdTeam";

inline std::string numbered(std::string_view key, long long number) {
    return std::string(key) + std::to_string(number);
}

}  // namespace taltrove::locationKey
