/*
 * Solves the circuit column by column and joins the results into two curves. PlotCurves first sets
 * the voltage scale that NodeRow needs, solves the starting point, then advances CurrentTime by
 * one pixel's time per pass. CurrentTime is not set here, so the engine must already stand at the
 * start of the window.
 */
#include "kwel/scope_plot.h"

#include "kwel/scope_geometry.h"
#include "kwel/session.h"

namespace kwel {

using G = platform::GraphicsDevice;

int NodeRow(const CircuitRecord& r, int node) {
  const double v = r.NodeVector(node) - r.NodeVector(r.ReferenceNode);
  return PlotRow((v - r.VoltageFrom) * r.VoltsToPixels);
}

void PlotCurves(Session& s) {
  CircuitRecord& r = s.Rec();
  G& g = s.display.Device();
  transient::Engine& engine = s.engine;

  r.PlotPreviousColumn = PlotLeft;
  r.PlotColumn = PlotLeft;
  g.SetColor(r.DrawColour);
  g.SetLineStyle(G::kSolidLine, 0, G::kNormalWidth);
  // A range of 0 to 10 V gives 30 pixels per volt, so 2.5 V lies 75 pixels up, on row 235.
  r.VoltsToPixels = PlotRows / (r.VoltageTo - r.VoltageFrom);

  engine.SolveTimePoint();
  // The first solve uses DcMode and RunStep as the caller left them; only the points after it use
  // the pixel step.
  r.DcMode = 0;
  r.RunStep = r.TimePerPixel;
  r.PlotRow1 = NodeRow(r, r.ScopeNode1);
  r.PlotRow2 = NodeRow(r, r.ScopeNode2);
  g.Line(PlotLeft, r.PlotRow1, PlotLeft, r.PlotRow1);
  g.Line(PlotLeft, r.PlotRow2, PlotLeft, r.PlotRow2);
  if (engine.StopRequested()) return;

  do {
    r.PlotPreviousColumn = static_cast<int>(r.PlotColumn);
    r.PlotColumn = r.PlotColumn + 1;
    r.CurrentTime = r.CurrentTime + r.RunStep;
    engine.SolveTimePoint();
    r.PlotScratchRow = NodeRow(r, r.ScopeNode1);
    g.Line(r.PlotPreviousColumn, r.PlotRow1, r.PlotColumn, r.PlotScratchRow);
    // The row just reached becomes the start of the next segment, which keeps the curve unbroken.
    r.PlotRow1 = static_cast<int>(r.PlotScratchRow);
    r.PlotScratchRow = NodeRow(r, r.ScopeNode2);
    g.Line(r.PlotPreviousColumn, r.PlotRow2, r.PlotColumn, r.PlotScratchRow);
    r.PlotRow2 = static_cast<int>(r.PlotScratchRow);
    // The key is not read: it answers the prompt after the graph.
    if (s.machine.KeyPressed() || engine.StopRequested()) r.PlotColumn = PlotRight;
  } while (r.PlotColumn != PlotRight);
}

}  // namespace kwel
