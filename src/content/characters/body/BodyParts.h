#pragma once

#include "content/characters/Avatars.h"
#include "content/characters/body/Figure.h"
#include "content/characters/body/Form.h"

/// The parts of an avatar's mesh, each dressed as its outfit says.
namespace taltrove::content::humanoid {

/// With the neck and the hair: all that would be in the way of the first view.
void addHead(Figure& figure, const Avatar& avatar);
void addHair(Figure& figure, const Avatar& avatar, const Form& skull);
void addTrunk(Figure& figure, const Avatar& avatar);
void addArm(Figure& figure, const Avatar& avatar, Side side);
void addLeg(Figure& figure, const Avatar& avatar, Side side);

inline kit::Model painted(const kit::Model& model, Rgb colour) {
    return model.paint(kit::matte(colour));
}

Rgb shade(Rgb colour, float brightness);
Rgb mix(Rgb first, Rgb second, float share);

kit::Model ellipsoid(Vec3 centre, Vec3 radii, int sides = 8);

/// Cloth of that colour: plain with faint folds, or in a camouflage pattern.
kit::Model fabric(const kit::Model& model, Rgb colour, bool isCamouflage = false);

}  // namespace taltrove::content::humanoid
