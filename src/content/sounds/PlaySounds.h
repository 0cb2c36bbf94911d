#pragma once

#include <memory>
#include <string>

#include "content/objects/Behaviours.h"
#include "engine/audio/AudioClip.h"

namespace taltrove::content {

using SoundPtr = std::shared_ptr<AudioClip>;

/// What tells one gun's report from another's.
struct GunVoice {
    float thump;       ///< Hertz of the blow in the chest.
    float brightness;  ///< Hertz up to which the crack reaches.
    float length;      ///< Seconds of the blast, before its echo.
};

// Devices. Each call makes a new clip.
SoundPtr gunshotSound(const std::string& gun, GunVoice voice);
/// A magazine's worth of shots at that many a second, each a little unlike the last, for a gun that fires until it is
/// stopped; it is cut off there.
SoundPtr automaticFireSound(const std::string& gun, GunVoice voice, float rate, int rounds);
/// Magazine out, magazine in and the bolt, in step with the reload clip of that length.
SoundPtr reloadSound(const std::string& gun, GunVoice voice, float seconds);
SoundPtr swordSound();

// Hits. These and all below are shared.
SoundPtr impactSound(Substance substance);
SoundPtr burstSound(Substance substance);
SoundPtr penaltySound(Substance substance);
SoundPtr paneSound();

// Things that are used
/// Seconds in which a door, a window or a lid swings; a closing sound ends in its slam.
inline constexpr float swingTime = 0.7f;
SoundPtr openingSound(Substance substance);
SoundPtr closingSound(Substance substance);
SoundPtr switchSound();
SoundPtr pickupSound();
SoundPtr freshSheetSound();
SoundPtr cannonSound();
SoundPtr airCannonSound();

// The end of a game
SoundPtr victorySound();
SoundPtr defeatSound();

}  // namespace taltrove::content
