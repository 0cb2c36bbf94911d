#pragma once

#include "play/QdItemUsage.h"

namespace taltrove {

/// In play, hands control to this character. In the editor, marks it as the one that play starts with.
class QdItemUsageCharacter : public QdItemUsage {
public:
    bool isDo() const override;
    using QdItemUsage::DoUsage;
    void DoUsage() override;
};

}  // namespace taltrove
