#include "kwel/graph_command.h"

#include <string>

#include "console/prompt_help.h"
#include "kwel/picture_name.h"
#include "kwel/scope_grid.h"
#include "kwel/scope_plot.h"
#include "kwel/scope_settings.h"
#include "kwel/session.h"
#include "shell/picture_offer.h"

namespace kwel {

namespace {

// Shows the old graph and asks whether to clear it; true when it is kept.
bool KeepOldGraph(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  if (r.LastDisplay != 'G' || r.GraphState != 'Z' || s.graphUnit != r.TimeUnit) return false;
  s.display.RestoreGraph();
  DrawLabels(s.display.Device(), s.console, r);
  s.display.ShowStatus("* *  To clear old graph ?  * *");
  return s.console.AskChoice(s.console.Description().help.clearOldGraph, "YNN") == 'N';
}

void OfferPicture(Session& s) {
  shell::OfferPicture(
      s, s.Rec().UsedElements.Str(), [&s] { DrawLabels(s.display.Device(), s.console, s.Rec()); },
      {[&s] { return KeptPictureName(s.area); }, [&s](const std::string& name) { KeepPictureName(s.area, name); }});
}

}  // namespace

void GraphCommand(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  s.machine.Readout().Clear();  // the settings come first: nothing to read out
  s.display.SwitchScreen('G');
  if (KeepOldGraph(s)) {
    DrawGrid(s.display.Device(), s.console, r);
  } else {
    do {
      s.display.SwitchScreen('G');
    } while (!AskScopeSettings(s));
  }
  if (r.ScopeStart > 0.0) {
    s.engine.AdvanceTo(r.ScopeStart, r.IntegrationStep);
  } else {
    r.RunStep = r.TimePerPixel;
  }
  // A stop answered while running up to the window ends the graph there: every
  // further time point would only open the dialogue again.
  if (!s.engine.StopRequested()) {
    s.display.ShowStatus("< hit any key to break >");
    PlotCurves(s);
  }
  OfferPicture(s);
  r.LastDisplay = 'G';
  s.graphUnit = r.TimeUnit;
  r.GraphState = 'G';
  s.display.SwitchScreen('A');
}

}  // namespace kwel
