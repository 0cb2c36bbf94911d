#pragma once

#include <initializer_list>

#include "content/builtin/kit/Plot.h"

/// What dresses a place. The same plot always gives the same dressing.
namespace taltrove::builtin {

using Keys = std::initializer_list<thing::Key>;

/// A plant or rock on the ground, turned and sized a little by chance.
void plant(const Plot& plot, thing::Key key, float scale = 1);
void plant(const Plot& plot, thing::Key key, std::initializer_list<Vec2> places, float scale = 1);
/// So many, taking the kinds in turn, spread evenly but not regularly over a rectangle round the plot.
void scatter(const Plot& plot, Vec2 size, int count, Keys kinds, float scale = 1);
/// So many in a line, both ends included.
void row(const Plot& from, const Plot& to, int count, Keys kinds, float scale = 1);

/// Paving of a tile look.
void path(const Plot& from, const Plot& to, float width = 1.6f, look::Name look = look::gravel);
/// Wooden posts and two rails, too high to step over.
void fence(const Plot& from, const Plot& to);
/// Steel railings, end to end.
void railings(const Plot& from, const Plot& to);

/// A wooden post or beam.
Placed timber(const Plot& plot, Vec3 size);
/// Level boards, 10 cm thick. Returns their top.
Plot deck(const Plot& plot, Vec2 size);
/// Returns its seat.
Plot bench(const Plot& plot, float length = 1.8f);
/// A stone bed with plants in it.
void planter(const Plot& plot, Vec2 size, Keys kinds, look::Name look = look::warmRubble);
/// An arrow on a post that points to the plot's right.
void signpost(const Plot& plot);
/// A board at chest height on two legs, to stand targets on. Returns its top.
Plot shelf(const Plot& plot, float length, float height = 1.1f);
/// A paper target on two posts, with its bull's eye at that height.
Placed paperOnPosts(const Plot& plot, look::Name face, float scale = 1, float height = 1.6f);

}  // namespace taltrove::builtin
