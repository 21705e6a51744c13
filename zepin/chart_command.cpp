#include "zepin/chart_command.h"

#include <string>

#include "console/prompt_help.h"
#include "shell/picture_offer.h"
#include "zepin/chart_settings.h"
#include "zepin/draw_chart.h"
#include "zepin/plot_locus.h"
#include "zepin/readout.h"

namespace zepin {

void ChartCommand(Session& s, char key) {
  ac_record::AcCircuitRecord& r = s.Rec();
  graphics::Display& d = s.display;
  s.machine.Readout().Clear();  // until the locus is drawn: nothing to read out
  d.SwitchScreen('G');

  bool clear = true;
  // A circuit of another frequency unit (Change -> File) gets a new chart: its band
  // would be read in the old chart's unit.
  if (key == r.LastGraph && r.LastMode == 'Z' && r.FrequencyUnit == s.chartUnit) {
    d.RestoreGraph();
    d.Device().SetColor(r.DrawColour);
    d.ShowStatus("* * To clear old graph ? * *");
    clear = s.console.AskChoice(s.console.Description().help.clearOldGraph, "YNN") == 'Y';
    d.ClearStatusLine();
  }
  if (clear || key != r.LastGraph) {
    d.SwitchScreen('G');
    ChartSettings(r, s.markers, s.fields, d, s.chart);
  } else {
    d.ClearReadout(kReadoutRight, kReadoutBottom);
    DrawChart(d.Device(), s.chart, true, r.DrawColour);
  }

  d.ShowStatus("[ any key -> Break ]");
  PlotLocus({s.machine, r, *s.analysis, s.chart, s.markers,
             key == 'S' ? AdmittanceKind::Input : AdmittanceKind::Output, s.locusWorkers});

  shell::OfferPicture(s, r.UsedElements.Str(), {});

  r.LastGraph = key;
  r.LastMode = key;
  s.chartUnit = r.FrequencyUnit;
  d.ClearStatusLine();
  d.SwitchScreen('A');
}

}  // namespace zepin
