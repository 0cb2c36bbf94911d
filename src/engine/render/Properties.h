#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Assets.h"

namespace taltrove {

/// Values for a shader's uniforms, by name. A colour is a `vec4`. Names that the shader lacks are ignored.
class Properties {
public:
    using Value = std::variant<float, Vec2, Vec3, Vec4, Color, Mat4, TexturePtr>;
    struct Entry {
        std::string name;
        Value value;
    };

    void set(std::string_view name, Value value);
    /// `fallback` when nothing of that type is set under the name.
    template <class T>
    T get(std::string_view name, T fallback = {}) const {
        const T* value = std::get_if<T>(find(name));
        return value ? *value : fallback;
    }
    const Value* find(std::string_view name) const;

    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace taltrove
