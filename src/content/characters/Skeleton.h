#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// The bones that all avatars share, and the controls through which the clips move them.
///
/// The body stands on the origin, faces +z and is 1.8 m tall. At rest no bone is turned: limbs hang straight down,
/// with the palms to the thighs. Clips turn the trunk and place the feet and the fists; legs and arms reach for those.
namespace taltrove::content::humanoid {

enum class Side { Left, Right };
inline constexpr Side bothSides[] = {Side::Left, Side::Right};

/// The sign of x on that side.
constexpr float signOf(Side side) {
    return side == Side::Left ? -1 : 1;
}

enum class Trunk { Hips, Spine, Chest, Neck, Head, Count };
enum class Limb { Thigh, Shin, Foot, UpperArm, Forearm, Hand, Knuckles, Fingers, FingerTips, Thumb, Count };

/// A bone's place in the skinned mesh.
struct Bone {
    std::uint8_t index;

    constexpr Bone(Trunk bone) : index(std::uint8_t(bone)) {}
    constexpr Bone(Side side, Limb bone)
        : index(std::uint8_t(int(Trunk::Count) + int(side) * int(Limb::Count) + int(bone))) {}
};

std::string nameOf(Trunk bone);
std::string nameOf(Side side, Limb bone);
std::string nameOf(Side side, std::string_view control);

/// Heights of the joints at rest.
namespace joint {
inline constexpr float hips = 0.98f, spine = 1.08f, chest = 1.25f, neck = 1.50f, head = 1.58f;
inline constexpr float thigh = 0.93f, knee = 0.50f, ankle = 0.08f;
inline constexpr float shoulder = 1.44f, elbow = 1.15f, wrist = 0.89f;
inline constexpr float knuckles = 0.805f, fingers = 0.765f, fingerTips = 0.74f, thumb = 0.865f;
inline constexpr float legSpread = 0.09f;  ///< From the middle to either leg.
}  // namespace joint

/// The controls. Those of feet, fists and elbows exist for each side.
namespace control {
/// Between the shoulders, but steadier than they are. It carries the eye and the fists, so a gun stays put in the view.
inline constexpr char anchor[] = "Anchor";
inline constexpr char gaze[] = "Gaze";  ///< Pitches the eye about the anchor,
inline constexpr char arms[] = "Arms";  ///< and this the fists.
inline constexpr char foot[] = "FootGoal";
inline constexpr char fist[] = "Fist";  ///< Unturned, it holds an upright handle with the knuckles to the front.
inline constexpr char elbow[] = "ElbowHint";
}  // namespace control

inline const Vec3 eyeFromAnchor{0, 0.22f, 0.08f};
inline const Vec3 boreFromFist{0, 0.08f, 0};
inline const Vec3 foreEndFromBore{0, 0, 0.27f};

struct Skeleton {
    std::vector<Handle<Transform>> bones;  ///< By `Bone::index`.
    Transform* eye;
    Transform* rightWeaponPoint;
    Transform* leftWeaponPoint;
};

/// `shoulderSpread` is the distance from the middle to either shoulder joint.
Skeleton addSkeleton(SceneObject& root, float shoulderSpread);

}  // namespace taltrove::content::humanoid
