// A ZEPIN machine in graphics with its field entry and an AC circuit, driven by a
// key script, for the chart tests.
#pragma once

#include <memory>
#include <string>

#include "ac/ac_analysis.h"
#include "console/field_entry.h"
#include "tests/support/ac_circuit_builder.h"
#include "tests/graphics/graph_session.h"
#include "zepin/chart_geometry.h"
#include "zepin/chart_values.h"

namespace zepin_test {

using Adapter = platform::GraphicsDevice::Adapter;

struct ChartSession : testing_files::GraphSession {
  console::FieldEntry fields{con};
  std::unique_ptr<ac::AcAnalysis> analysis = std::make_unique<ac::AcAnalysis>();
  zepin::ChartGeometry chart;
  zepin::ChartMarkers markers;

  explicit ChartSession(const std::string& script, Adapter adapter = Adapter::Vga)
      : GraphSession(testing_files::Program::Zepin, script, adapter), chart(zepin::ChartGeometryFor(display.Mode480())) {}

  int ErrorTones() const {
    int n = 0;
    for (const auto& t : machine.Tones()) n += (t.hz == 220 && t.ms == 150);
    return n;
  }
};

// A fresh device of the adapter in its detected mode, blank, for expected pictures.
inline std::unique_ptr<platform::GraphicsDevice> BlankDevice(Adapter adapter) {
  auto g = std::make_unique<platform::GraphicsDevice>(adapter);
  int driver = platform::GraphicsDevice::kDetect, mode = 0;
  g->InitGraph(driver, mode);
  return g;
}

// The rows 0..height-1 of two devices differ nowhere; otherwise the first place.
inline std::string FirstDifference(const platform::GraphicsDevice& a, const platform::GraphicsDevice& b, int x1 = 0,
                                   int y1 = 0, int x2 = 639, int y2 = -1) {
  if (y2 < 0) y2 = a.GetMaxY();
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(a.GetPixel(x, y)) +
               " against " + std::to_string(b.GetPixel(x, y));
  return "";
}

}  // namespace zepin_test
