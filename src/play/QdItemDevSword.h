#pragma once

#include "play/QdItemDevA.h"

namespace taltrove {

class Animator;

/// A device that is swung, and harms nothing.
class QdItemDevSword : public QdItemDevA {
public:
    float DemageLelel = 3;  ///< Only shown.
    Handle<Animator> animator;
    std::string FireClipName;

    void DoUse() override;
    void stopUse() override {}
    void ReLoad() override {}
    std::string GetUseInfo() const override;
    void setAim() override { aimAtScreenCentre(); }

private:
    void onStart() override;
};

}  // namespace taltrove
