/*
 * Builds the tree of bones and controls for one avatar and returns handles to the bones and
 * pointers to the eye and weapon points. The trunk comes first, then the left leg and arm, then
 * the right ones, because a bone's place in the list must equal Bone::index. Each limb gets a
 * LimbReach on its topmost bone, which links the limb to a target and a bend hint among the
 * controls. The anchor hangs from the root and not from the chest, so turning the trunk leaves eye
 * and fists where they are.
 */
#include "content/characters/Skeleton.h"

#include "engine/animation/LimbReach.h"

namespace taltrove::content::humanoid {
namespace {

// Indexed by Trunk and, in limbNames, by Limb: a change in either enum needs the same change here.
// Count is no valid index.
constexpr const char* trunkNames[] = {"Hips", "Spine", "Chest", "Neck", "Head"};
constexpr const char* limbNames[] = {"Thigh", "Shin",     "Foot",    "UpperArm",   "Forearm",
                                     "Hand",  "Knuckles", "Fingers", "FingerTips", "Thumb"};

class SkeletonBuilder {
public:
    explicit SkeletonBuilder(SceneObject& root)
        : root(root),
          anchor(root.addChild(control::anchor, axis::up * joint::shoulder)),
          arms(anchor.addChild(control::arms)) {}

    // The order gives the indices: 5 trunk bones, then 10 for each side, so the left upper arm is
    // 5 + 0 + 3 = 8 and the right thigh 5 + 10 + 0 = 15. The weapon points come last, because the
    // right fist they hang from is made by addArm().
    Skeleton build(float shoulderSpread) {
        addTrunk();
        for (const Side side : bothSides) {
            addLeg(side);
            addArm(side, signOf(side) * shoulderSpread);
        }
        SceneObject& eye = anchor.addChild(control::gaze).addChild("Eye", eyeFromAnchor);
        SceneObject& rightFist = arms.transform().find(nameOf(Side::Right, control::fist))->object();
        SceneObject& bore = rightFist.addChild("RightHandWeponPoint", boreFromFist);
        SceneObject& foreEnd = bore.addChild("LeftHandWeponPoint", foreEndFromBore);
        return {bones, &eye.transform(), &bore.transform(), &foreEnd.transform()};
    }

private:
    /// Bones are added in the order of their indices.
    SceneObject& addBone(SceneObject& parent, std::string name, Vec3 position) {
        // Positions are given in the root's space and turned into an offset from the parent. That
        // works because no bone is turned at rest: the spine at 1.08 under hips at 0.98 gets an
        // offset of 0.10.
        const Vec3 parentPosition = root.transform().pointToLocal(parent.transform().position());
        SceneObject& bone = parent.addChild(std::move(name), position - parentPosition);
        bones.emplace_back(bone.transform());
        return bone;
    }

    SceneObject& bone(Trunk which) { return bones[Bone(which).index]->object(); }

    void addTrunk() {
        SceneObject* parent = &root;
        // The number of bones so far picks the name, so the trunk must be added while the list is
        // still empty.
        for (const float height : {joint::hips, joint::spine, joint::chest, joint::neck, joint::head})
            parent = &addBone(*parent, trunkNames[bones.size()], axis::up * height);
    }

    void addLeg(Side side) {
        const float x = signOf(side) * joint::legSpread;
        SceneObject& thigh = addBone(bone(Trunk::Hips), nameOf(side, Limb::Thigh), {x, joint::thigh, 0});
        SceneObject& shin = addBone(thigh, nameOf(side, Limb::Shin), {x, joint::knee, 0});
        SceneObject& foot = addBone(shin, nameOf(side, Limb::Foot), {x, joint::ankle, 0});

        LimbReach& reach = thigh.add<LimbReach>();
        reach.joint = shin.transform();
        reach.end = foot.transform();
        reach.target = root.addChild(nameOf(side, control::foot), {x, joint::ankle, 0}).transform();
        // The hint lies ahead of the body, for a knee that bends forwards, and hangs from the hips
        // so that it turns with them.
        reach.bendHint = bone(Trunk::Hips).addChild(nameOf(side, "KneeHint"), {x * 1.5f, 0.7f, 1}).transform();
        reach.maxStretch = 1.04f;
    }

    void addArm(Side side, float x) {
        SceneObject& upperArm = addBone(bone(Trunk::Chest), nameOf(side, Limb::UpperArm), {x, joint::shoulder, 0});
        SceneObject& forearm = addBone(upperArm, nameOf(side, Limb::Forearm), {x, joint::elbow, 0});
        SceneObject& hand = addBone(forearm, nameOf(side, Limb::Hand), {x, joint::wrist, 0});
        SceneObject& knuckles = addBone(hand, nameOf(side, Limb::Knuckles), {x, joint::knuckles, 0});
        SceneObject& fingers = addBone(knuckles, nameOf(side, Limb::Fingers), {x, joint::fingers, 0});
        addBone(fingers, nameOf(side, Limb::FingerTips), {x, joint::fingerTips, 0});
        // The thumb branches off the hand but is added after the fingers, as Limb ends with it.
        addBone(hand, nameOf(side, Limb::Thumb), {x, joint::thumb, 0.02f});

        SceneObject& fist = arms.addChild(nameOf(side, control::fist));
        LimbReach& reach = upperArm.add<LimbReach>();
        reach.joint = forearm.transform();
        reach.end = hand.transform();
        reach.target = fist.addChild("Wrist", {signOf(side) * 0.03f, 0, -0.08f}, {-90, 0, 0}).transform();
        reach.bendHint = arms.addChild(nameOf(side, control::elbow), axis::back).transform();
        reach.restBend = axis::back;
        reach.maxStretch = 1.25f;
    }

    SceneObject& root;
    // Must stay declared before arms, which is made as its child: members are initialised in order
    // of declaration.
    SceneObject& anchor;
    SceneObject& arms;
    std::vector<Handle<Transform>> bones;
};

}  // namespace

std::string nameOf(Trunk bone) {
    return trunkNames[int(bone)];
}

std::string nameOf(Side side, Limb bone) {
    return nameOf(side, limbNames[int(bone)]);
}

// Bones and controls share this scheme without clashing: the bone is "LeftFoot", its control
// "LeftFootGoal".
std::string nameOf(Side side, std::string_view control) {
    return (side == Side::Left ? "Left" : "Right") + std::string(control);
}

Skeleton addSkeleton(SceneObject& root, float shoulderSpread) {
    return SkeletonBuilder(root).build(shoulderSpread);
}

}  // namespace taltrove::content::humanoid
