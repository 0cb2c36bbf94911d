#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

class AudioClip;
class AudioSource;

enum class vok_zel_AudioLibType { Main, WeaponType };
enum class vok_zel_AudioIDs { Climb, Jump, WalkStep, RunStep, Landing, Hit1 };
/// The `_Idle` sounds belong to the walk stance.
enum class vok_zel_AudioIDsWeaponType { Fire0, Fire2, Fire4, Fire6, Fire0_Idle, Fire2_Idle, Fire4_Idle, Fire6_Idle };

template <class Id>
struct SoundRecord {
    Id type;
    std::shared_ptr<AudioClip> clip;
    float offset = 0;  ///< The delay before it starts, in seconds.
};

/// Holds one record for each `Id`, in their order.
template <class Id>
struct SoundTable {
    std::vector<SoundRecord<Id>> AudioLibs;
};

using vok_zel_AudioID = SoundRecord<vok_zel_AudioIDs>;
using vok_zel_AudioIDWeaponType = SoundRecord<vok_zel_AudioIDsWeaponType>;
using vok_zel_AudioLibData = SoundTable<vok_zel_AudioIDs>;
using vok_zel_AudioLibWeaponType = SoundTable<vok_zel_AudioIDsWeaponType>;

/// Plays a character's sounds, one at a time: a request is dropped while another sound plays.
class vok_zel_AudioLib : public Component {
public:
    Handle<AudioSource> LibAudioSource;  ///< That of its own object, unless set.
    std::shared_ptr<const vok_zel_AudioLibData> mainLibData;
    std::shared_ptr<const vok_zel_AudioLibWeaponType> WeaponTypeLibData;
    float startTime = 0;
    float offset = 0;  ///< The delay of the sound that is waiting to start; 0 when none is.

    void Play(int clipNum, vok_zel_AudioLibType libType);
    void Play(vok_zel_AudioIDs type) { Play(getClipNumMain(type), vok_zel_AudioLibType::Main); }
    void Play(vok_zel_AudioIDsWeaponType type) { Play(getClipNumWeaponType(type), vok_zel_AudioLibType::WeaponType); }
    void Stop();

    /// None, and 0, for a record that does not exist.
    std::shared_ptr<AudioClip> getAudioClip(int clipNum, vok_zel_AudioLibType libType) const;
    float getOffset(int clipNum, vok_zel_AudioLibType libType) const;

    static int getClipNumMain(vok_zel_AudioIDs type) { return static_cast<int>(type); }
    static int getClipNumWeaponType(vok_zel_AudioIDsWeaponType type) { return static_cast<int>(type); }

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace taltrove
