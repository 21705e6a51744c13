// Arcs of the chart grid, walked pixel by pixel the way a midpoint circle walk
// visits them, so that the dotted grid looks the same however an arc is split.
#pragma once

#include "platform/machine/graphics_device/graphics_device.h"

namespace zepin {

// An arc of radius r about (x, y) from angle a0 to angle a1 in degrees, counted from
// the positive x direction towards increasing screen y (90 is straight down) and
// walked towards increasing angle, through 360 = 0 when a0 > a1.
//
// The walk starts at (round(r cos a0), round(r sin a0)) and moves one pixel at a
// time along the octant it is in: one step along y in the octants [0, 45),
// [135, 225) and [315, 360), along x in the others.  Of the two candidates (the
// other coordinate kept or stepped too) the midpoint test takes the outer one when
// the midpoint between them lies inside the circle, the inner one otherwise.  It
// ends at the first
// point in the octant of the end point (round(r cos a1), round(r sin a1)), reached
// after the right number of octant changes, whose walking coordinate has come as far
// as the end point's.
//
// Each visited offset (dx, dy) is plotted at (x + dx, y + dy') in the current colour,
// dy' = dy + dy / 48 - dy / 4 (integer division) in the 350-line modes (a vertical
// scale of 37/48) and dy' = dy in the 480-line mode, but only where the lowest bit
// of the line-style pattern is 1; the pattern rotates left by one bit for every
// point of the walk, starting afresh at each call.
void DrawArc(platform::GraphicsDevice& g, bool mode480, int x, int y, int r, int a0, int a1);

// The 16-bit pattern an arc takes from the line style (lowest bit first): solid
// FFFFh, dotted 3333h, centre 0C3Fh, dashed 1F1Fh, or the user pattern.
std::uint16_t ArcPattern(const platform::GraphicsDevice& g);

}  // namespace zepin
