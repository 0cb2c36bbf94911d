#pragma once

#include <string>

#include "content/objects/Behaviours.h"

namespace taltrove::content {

/// Defines the templates of impacts, holes and the voice of a burst.
void defineEffects();

/// The template of what flies up, and is heard, where a bullet meets that substance.
SceneObject* impactTemplate(Substance substance);
SceneObject* holeTemplate();

/// Each puts emitters on `at`, which send along its z axis when the first of them is played.
/// Above 0, the flash comes again every `interval` seconds until it is stopped.
void addMuzzleFlash(SceneObject& at, float size, float interval = 0);
void addCannonSmoke(SceneObject& at, bool hasFire);
/// Burns for as long as `at` is active.
void addFuseSparks(SceneObject& at);

}  // namespace taltrove::content
