#pragma once

namespace taltrove {

/// How the main camera shows the player's character: from its eyes, from behind, or from in front.
enum class vok_zel_CharType { first = 0, third = 1, cinema = 2 };

/// Who controls a character.
enum class vok_zel_BotType { curPlayer = 0, NetPlayer = 1, AI_NoCombat = 2, AI_Combat = 3 };

/// A character's weapon stance. In `NoCombat` it walks instead of running, and holds nothing.
enum class vok_zel_WeaponsType { Unarmed = 0, H1Sword = 1, Bow = 3, Pistol = 5, Rifle = 6, NoCombat = 100 };

}  // namespace taltrove
