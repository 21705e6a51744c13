/*
 * Steps the solution across the scope window and draws two voltage curves while feeding the same
 * points to the readout. PlotCurves sets the voltage scale first, because NodeRow depends on it,
 * then solves the first point and goes on column by column. Position, time and last rows live in
 * the circuit record, which the engine also works on. CurrentTime is taken as it stands, so the
 * caller must have brought it to the start of the window.
 */
#include "kwel/scope_plot.h"

#include <string>

#include "kwel/scope_geometry.h"
#include "kwel/session.h"

namespace kwel {

using G = platform::GraphicsDevice;

// From -5 to 5 V the scale is 300 / 10 = 30 rows per volt, so 0 V lies 150 rows up, at row 310 -
// 150 = 160.
int NodeRow(const kwel_record::CircuitRecord& r, int node) {
  const double v = r.NodeVector(node) - r.NodeVector(r.ReferenceNode);
  return PlotRow((v - r.VoltageFrom) * r.VoltsToPixels);
}

namespace {

// Units other than 'n' and 'm' count as micro.
double SecondsPerUnit(const kwel_record::CircuitRecord& r) {
  if (r.TimeUnit == 'n') return 1e-9;
  if (r.TimeUnit == 'm') return 1e-3;
  return 1e-6;
}

double ScopeVoltage(const kwel_record::CircuitRecord& r, int node) {
  return static_cast<double>(r.NodeVector(node)) - static_cast<double>(r.NodeVector(r.ReferenceNode));
}

// The time and both scope voltages of the column just computed, for the readout
// beside the screen (the values as the tables of the export tool write them).
void Publish(platform::GraphReadout& out, const kwel_record::CircuitRecord& r, int column) {
  out.SetX(column, static_cast<double>(r.CurrentTime) * SecondsPerUnit(r));
  out.SetValue(0, column, ScopeVoltage(r, r.ScopeNode1));
  out.SetValue(1, column, ScopeVoltage(r, r.ScopeNode2));
}

}  // namespace

void PlotCurves(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  G& g = s.display.Device();
  transient::Engine& engine = s.engine;

  r.PlotPreviousColumn = PlotLeft;
  r.PlotColumn = PlotLeft;
  g.SetColor(r.DrawColour);
  g.SetLineStyle(G::kSolidLine, 0, G::kNormalWidth);
  // The two bounds must differ, which AskScopeSettings ensures before it accepts them.
  r.VoltsToPixels = PlotRows / (r.VoltageTo - r.VoltageFrom);

  platform::GraphReadout& readout = s.machine.Readout();
  readout.StartColumns("t", "s");
  readout.AddSeries("V(n" + std::to_string(r.ScopeNode1) + ")", "V");
  readout.AddSeries("V(n" + std::to_string(r.ScopeNode2) + ")", "V");

  // The first point is solved with the DcMode and RunStep found in the record; the later ones use
  // DcMode 0 and a step of one pixel column.
  engine.SolveTimePoint();
  Publish(readout, r, PlotLeft);
  r.DcMode = 0;
  r.RunStep = r.TimePerPixel;
  r.PlotRow1 = NodeRow(r, r.ScopeNode1);
  r.PlotRow2 = NodeRow(r, r.ScopeNode2);
  // A line from a point to itself marks the starting dot of each curve.
  g.Line(PlotLeft, r.PlotRow1, PlotLeft, r.PlotRow1);
  g.Line(PlotLeft, r.PlotRow2, PlotLeft, r.PlotRow2);
  if (engine.StopRequested()) return;

  // An undisturbed run makes 510 passes, from column 100 to 610. A key or a stop request ends the
  // loop by setting PlotColumn to PlotRight, so afterwards that field does not tell how far the
  // curves got. The exact comparison holds because the column grows by whole ones.
  do {
    r.PlotPreviousColumn = static_cast<int>(r.PlotColumn);
    r.PlotColumn = r.PlotColumn + 1;
    r.CurrentTime = r.CurrentTime + r.RunStep;
    engine.SolveTimePoint();
    Publish(readout, r, static_cast<int>(r.PlotColumn));
    r.PlotScratchRow = NodeRow(r, r.ScopeNode1);
    g.Line(r.PlotPreviousColumn, r.PlotRow1, r.PlotColumn, r.PlotScratchRow);
    // Both curves share PlotScratchRow, so the first curve's row must be saved before the second
    // overwrites it; it is where the next line segment starts.
    r.PlotRow1 = static_cast<int>(r.PlotScratchRow);
    r.PlotScratchRow = NodeRow(r, r.ScopeNode2);
    g.Line(r.PlotPreviousColumn, r.PlotRow2, r.PlotColumn, r.PlotScratchRow);
    r.PlotRow2 = static_cast<int>(r.PlotScratchRow);
    // The key is not read: it answers the prompt after the graph.
    if (s.machine.KeyPressed() || engine.StopRequested()) r.PlotColumn = PlotRight;
  } while (r.PlotColumn != PlotRight);
}

}  // namespace kwel
