#pragma once

#include "play/QdItemDevA.h"

namespace taltrove {

/// A device that only lends its zoom, and with it a longer reach for using things.
class QdItemDevScope : public QdItemDevA {
public:
    void DoUse() override {}
    void stopUse() override {}
    void ReLoad() override {}
    std::string GetUseInfo() const override;
    void setAim() override { aimAtScreenCentre(); }
};

}  // namespace taltrove
