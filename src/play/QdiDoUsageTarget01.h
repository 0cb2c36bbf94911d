#pragma once

#include "play/QdItemUsage.h"

namespace taltrove {

/// Clears a paper target of its holes, which are its children.
class QdiDoUsageTarget01 : public QdItemUsage {
public:
    bool isDo() const override { return transform().childCount() > 0; }
    using QdItemUsage::DoUsage;
    void DoUsage() override;
};

}  // namespace taltrove
