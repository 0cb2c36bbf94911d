#pragma once

#include "content/kit/Model.h"

/// The models of the buildings. A bay is centred on x = 0, with its front at z = 0, facing -z.
namespace taltrove::content::plaza {

inline constexpr float arcadeHeight = 4.4f, arcadeThickness = 0.5f, pierWidth = 0.7f;
inline constexpr float pavilionWidth = 5.5f;
inline constexpr Vec3 clockPlace{0, 12.2f, -2.56f};  ///< On the tower.

/// An arch with a gallery behind it and a storey above.
kit::Model houseBay(std::uint32_t plaster, std::uint32_t shutters, bool hasBalcony);
/// The panes that belong to it.
kit::Model bayPanes();
/// An arch and a balustrade, with nothing behind them.
kit::Model seaBay();
/// These stand on the origin.
kit::Model pavilion();
kit::Model pavilionPanes();
kit::Model clockTower();
/// These lie about the origin, facing -z.
kit::Model clockFace();
kit::Model clockHand(float length);

}  // namespace taltrove::content::plaza
