#include "puxan/graph_command.h"

#include <string>

#include "console/prompt_help.h"
#include "graphics/picture_file.h"
#include "puxan/gain_graph.h"
#include "puxan/graph_settings.h"
#include "shell/picture_offer.h"

namespace puxan {

namespace {

// 'A' a new graph, 'N' the new curve over the graph in place.
char GraphState(Session& s, char g) {
  ac_record::AcCircuitRecord& r = s.record;
  // A circuit of another frequency unit (Change -> File) would be drawn under the
  // old graph's axes, labelled in the new unit: its graph is new.
  if (g == r.LastGraph && r.FrequencyUnit != s.graphUnit) return 'A';
  if (g == r.LastGraph && r.LastMode == 'Z') {
    // The circuit changed since this graph was drawn: show it and ask.
    s.display.RestoreGraph();
    DrawLabels(s.Device(), s.console, r);
    s.display.ShowStatus("* * Clear this graph ? * *");
    const char answer = s.console.AskChoice(s.console.Description().help.clearOldGraph, "YNN");
    s.display.ClearStatusLine();
    return answer == 'Y' ? 'A' : 'N';
  }
  if (r.LastMode == 'N') {
    // After a numeric result the previous picture is shown again under the new
    // curve: a curve without its grid and bounds could not be read.
    if (g == r.LastGraph) s.display.RestoreGraph();
    return 'N';
  }
  return 'A';
}

}  // namespace

void GraphCommand(Session& s, char g) {
  ac_record::AcCircuitRecord& r = s.record;
  s.display.SwitchScreen('G');
  r.CurrentKind = GraphState(s, g);
  // The readout keeps every curve since the graph was cleared, on the same axes.
  if (r.CurrentKind == 'A' || g != r.LastGraph) s.machine.Readout().StartColumns("f", "Hz");
  if (r.CurrentKind == 'A') s.display.SwitchScreen('G');  // an empty screen
  if (r.CurrentKind == 'A' || g != r.LastGraph) {
    do {
      s.display.SwitchScreen('G');
    } while (!GraphSettings(s));
  } else {
    DrawFrame(s.Device(), s.console, r);
  }
  s.display.ShowStatus("< brake at any key >");
  Sweep(s, g);
  shell::OfferPicture(
      s, r.UsedElements.Str(), [&s] { DrawLabels(s.Device(), s.console, s.record); },
      {[&r] { return graphics::WholePictureName(r.PictureFileName.Str()); },
       [&r](const std::string& name) { r.PictureFileName.Set(name); }});
  r.LastGraph = g;
  r.LastMode = g;
  s.graphUnit = r.FrequencyUnit;
  s.display.ClearStatusLine();
  s.display.SwitchScreen('A');
}

}  // namespace puxan
