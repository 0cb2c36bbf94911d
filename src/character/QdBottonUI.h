#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace taltrove {

/// Keeps the tap that releases an on-screen control from also acting on the world.
class QdBottonUI : public Component, public PointerListener {
public:
    void onPointerUp(const PointerEvent&) override;
};

}  // namespace taltrove
