#pragma once

#include "play/QdItemUse.h"

namespace taltrove {

/// What happens when an object is used.
class QdItemUsage : public Component {
public:
    bool isDoRedy = true;

    /// Performs the action without a user.
    virtual void DoUsage() = 0;
    virtual void DoUsage(SceneObject* /*DoPlayer*/) { DoUsage(); }
    virtual bool isDo() const { return isDoRedy; }
    /// Shows a status without storing it.
    virtual void SetStatus(QdItemUse::StatusUse /*pStatus*/) {}

protected:
    /// Stores and shows `first`, or `second` when the stored status already is `first`.
    void toggleStatus(QdItemUse::StatusUse first, QdItemUse::StatusUse second);
};

}  // namespace taltrove
