#include "kwel/change_menu.h"

#include <string>

#include "graphics/curve_colour.h"
#include "graphics/display.h"
#include "kwel/kwel_entry.h"
#include "kwel/scope_geometry.h"
#include "kwel/save_question.h"
#include "kwel/session.h"
#include "base/number_format.h"
#include "shell/change_line.h"

namespace kwel {

namespace {

// The circuit's kinds in the order they were entered.
std::string Kinds(const kwel_record::CircuitRecord& r) {
  std::string kinds;
  for (int i = 1; i <= r.KindCount; ++i) kinds += r.ElementOrder(i);
  return kinds;
}

// The key of a command (U is N, S is F), or a kind letter of the circuit.
char ReadChoice(Session& s) {
  const char key = shell::ReadChangeKey(s.console, "NUFSK", Kinds(s.Rec()));
  if (key == 'U') return 'N';
  if (key == 'S') return 'F';
  return key;
}

void ChangeNodes(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  using base::FormatInt;
  c.WriteLine("Reference node : " + FormatInt(r.ReferenceNode, 0) + ", scope nodes : " + FormatInt(r.ScopeNode1, 0) +
              " - " + FormatInt(r.ScopeNode2, 0));
  c.DrawRule(196);
  s.entry.ReferenceNodeEntry();
  s.entry.ScopeNodeEntry();
}

// The display settings a Change-File load keeps.
struct DisplaySettings {
  base::Real6 scopeStart, scopeEnd, scopeStep, integrationStep, resultTime, timePerPixel, voltageFrom, voltageTo,
      markerSpacing, stepInPixels;
};

DisplaySettings Remember(const kwel_record::CircuitRecord& r) {
  return {r.ScopeStart,   r.ScopeEnd,    r.ScopeStep, r.IntegrationStep, r.ResultTime,
          r.TimePerPixel, r.VoltageFrom, r.VoltageTo, r.MarkerSpacing,   r.StepInPixels};
}

void PutBack(kwel_record::CircuitRecord& r, const DisplaySettings& d) {
  r.ScopeStart = d.scopeStart;
  r.ScopeEnd = d.scopeEnd;
  r.ScopeStep = d.scopeStep;
  r.IntegrationStep = d.integrationStep;
  r.ResultTime = d.resultTime;
  r.TimePerPixel = d.timePerPixel;
  r.VoltageFrom = d.voltageFrom;
  r.VoltageTo = d.voltageTo;
  r.MarkerSpacing = d.markerSpacing;
  r.StepInPixels = d.stepInPixels;
}

}  // namespace

void LoadAnotherCircuit(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  const DisplaySettings kept = Remember(r);
  s.fileSettings.inChangeFile = true;
  s.circuitFile.LoadCircuit();
  s.fileSettings.inChangeFile = false;
  r.GraphState = 'Z';
  r.NotConverged = 0;
  PutBack(r, kept);
}

void ChangeMenu(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  r.GraphState = 'Z';
  // White is the paper and the grid's colour is the grid: a curve in either is not seen.
  graphics::NextCurveColour(r.DrawColour, r.ColourScreen, {graphics::kPaperColour, GridColour});

  c.TextColor(7);
  c.Write(10);
  shell::WriteChangeLine(c, Kinds(r), "Nodes, File;");

  const char key = ReadChoice(s);
  c.ClrScr();
  if (key == 'N') {
    ChangeNodes(s);
  } else if (key == 'F') {
    LoadAnotherCircuit(s);
  } else if (key != 'K') {
    r.CurrentKind = key;
    s.entry.ChangeElements();
  }
  c.WriteLine();
  AskSaveOnDisk(s);
}

}  // namespace kwel
