#pragma once

#include <memory>

#include "play/QdItemUse.h"

namespace taltrove {

class AudioClip;

/// What happens when an object is used.
class QdItemUsage : public Component {
public:
    bool isDoRedy = true;
    std::shared_ptr<AudioClip> DoUseAudioClip;

    /// Performs the action without a user. A class that overrides only this one also declares `using
    /// QdItemUsage::DoUsage`, or it would hide the one with a user from whoever holds it by its own type.
    virtual void DoUsage() = 0;
    virtual void DoUsage(SceneObject* /*DoPlayer*/) { DoUsage(); }
    virtual bool isDo() const { return isDoRedy; }
    /// Shows a status without storing it.
    virtual void SetStatus(QdItemUse::StatusUse /*pStatus*/) {}

protected:
    /// Stores and shows `first`, or `second` when the stored status already is `first`. Returns the new status; None,
    /// with nothing done, when its object keeps no status.
    QdItemUse::StatusUse toggleStatus(QdItemUse::StatusUse first, QdItemUse::StatusUse second);
    /// Goes to Off, or from there back to On.
    void flipSwitch();
    void playUseSound() const;
};

}  // namespace taltrove
