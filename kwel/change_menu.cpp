#include "kwel/change_menu.h"

#include <string>

#include "console/prompt_help.h"
#include "graphics/curve_colour.h"
#include "graphics/display.h"
#include "kwel/kwel_entry.h"
#include "kwel/scope_geometry.h"
#include "kwel/save_question.h"
#include "kwel/session.h"
#include "base/number_format.h"

namespace kwel {

namespace {

char ReadChoice(Session& s) {
  const kwel_record::CircuitRecord& r = s.Rec();
  const console::PromptKeys keys(s.console, s.console.Description().help.changeMenu);
  std::string expected = "NUFSK";
  for (int i = 1; i <= r.KindCount; ++i) expected += r.ElementOrder(i);
  s.console.ExpectKeys(expected);
  for (;;) {
    char key = s.console.ReadUpperKey();
    if (key == 'U') key = 'N';
    if (key == 'S') key = 'F';
    if (key == 'N' || key == 'F' || key == 'K') return key;
    for (int i = 1; i <= r.KindCount; ++i) {
      if (key != 0 && r.ElementOrder(i) == key) return key;
    }
  }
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
  c.Write(" Change: ");
  for (int i = 1; i <= r.KindCount; ++i) c.WriteMenuLine(std::string(1, r.ElementOrder(i)));
  c.WriteMenuLine("Nodes, File;");
  c.EraseMenuComma();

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
