#pragma once

namespace taltrove {
class SceneObject;
}

/// Gives a template its part in play. The object's collider and renderer must be on its root.
namespace taltrove::content {

/// What a thing is made of: it decides how a hit looks and sounds.
enum class Substance { Stone, Earth, Wood, Metal, Glass, Ceramic, Fruit, Cardboard, Rubber };

/// Stops bullets. Anything without a behaviour does so too, as stone.
void makeSolid(SceneObject& root, Substance substance);
/// Bursts when shot, but is no target and scores nothing.
void makeBreakable(SceneObject& root, Substance substance);
/// Bursts when shot and scores: the smaller and farther, the more.
void makeBurstingTarget(SceneObject& root, Substance substance);
/// Bursts when shot and takes that many points from the shooter.
void makePenaltyTarget(SceneObject& root, Substance substance, int points);
/// Keeps its holes, and scores by their distance from the centre of its box collider. Using it removes all its
/// children, so it must have none of its own.
void makePaperTarget(SceneObject& root);
/// Using it switches `light` and dims the first material of the root's renderer.
void makeSwitchableLamp(SceneObject& root, SceneObject& light);

}  // namespace taltrove::content
