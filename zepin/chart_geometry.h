// Where the admittance chart lies on the screen, fixed when the program starts from
// the graphics mode: the 480-line mode draws a true circle, the 350-line modes a
// circle squeezed vertically to the screen's pixel shape.
#pragma once

namespace zepin {

struct ChartGeometry {
  int ChartCentreX = 423;
  int ChartCentreY = 178;
  int ChartRadius = 210;  // R, in pixels along a row
  bool Mode480 = false;   // 640x480: arcs and locus points unscaled vertically
  // Locus points are divided by this vertically: 1.28 in the 350-line modes.
  double PointScale = 1.28;
};

// The geometry of the 480-line mode (mode480) or of the 350-line modes.
ChartGeometry ChartGeometryFor(bool mode480);

}  // namespace zepin
