#pragma once

#include <vector>

#include "engine/render/Assets.h"

namespace taltrove {

/// A renderer that draws with more than its `materials`.
class HasHiddenMaterials {
public:
    virtual std::vector<const Material*> hiddenMaterials() = 0;

protected:
    ~HasHiddenMaterials() = default;
};

}  // namespace taltrove
