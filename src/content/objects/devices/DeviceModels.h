#pragma once

#include "content/kit/Model.h"

namespace taltrove::content::gun {

/// A gun in the pieces that move apart, in metres, placed as in GunParts.h.
struct GunModel {
    kit::Model body;
    kit::Model magazine;
    kit::Model action;  ///< The slide or bolt, which runs back with each shot.
    float muzzle;       ///< Centimetres ahead of the hand.
};

GunModel servicePistol();
GunModel woodenAssaultRifle();
GunModel carbine();
GunModel tanBattleRifle();
GunModel machineGun();
GunModel marksmanRifle();
GunModel boltActionRifle();
GunModel heavySniperRifle();

/// Its blade runs up from the fist, edge forward.
kit::Model sword();
kit::Model remoteControl();

}  // namespace taltrove::content::gun
