// The check of loaded images: every image the programs can write passes, and each
// fault that would index outside an array is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "ac/assemble_and_reduce.h"
#include "ac_record/image_check.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_record::AcCircuitRecord;
using ac_test::CircuitBuilder;

// A circuit with every kind, as the entry dialogue leaves it.
CircuitBuilder EveryKind() {
  CircuitBuilder c(6, 1, 6, 2, 6);
  c.Resistor(1, 3, 1.0);
  c.Capacitor(3, 6, 0.5);
  c.Inductor(3, 4, -1.0, 50.0);
  c.Inductor(5, 6, -2.0, 50.0);
  c.Mutual(1, 2, -0.1, -0.2, 0.3);
  c.Line(4, 6, 5, 6, 20.0, 0.1, 1.0);
  c.Amp(5, 4, 2, 6);
  c.Transistor(2, 3, 6, 4);
  c.Record().MeasurementFrequency = 100.0;  // typed with the y-parameters
  c.Source(3, 6, 2, 6, 1.0);
  return c;
}

TEST(ImageCheck, AcceptsTheImagesTheProgramsWrite) {
  std::string why = "untouched";
  CircuitBuilder every = EveryKind();
  EXPECT_TRUE(ac_record::CheckAcImage(every.Record(), why)) << why;
  EXPECT_TRUE(why.empty());

  // After an inductor is removed and the mutual inductance left uncorrected, M still
  // names the old last inductor; its slot keeps its old nodes.
  CircuitBuilder removed = EveryKind();
  removed.Record().InductorCount = 1;
  EXPECT_TRUE(ac_record::CheckAcImage(removed.Record(), why)) << why;

  // M taken out of UsedElements with no elements left, the letter still in KindOrder;
  // elements beyond the counts hold anything.
  CircuitBuilder dropped = EveryKind();
  dropped.Record().MutualCount = 0;
  dropped.Record().UsedElements.Set("RCLVOTI");
  dropped.Record().ResistorNodeA(7) = 0;
  dropped.Record().TransistorType(9) = 200;
  EXPECT_TRUE(ac_record::CheckAcImage(dropped.Record(), why)) << why;

  // Output pairs that share a node with the input pair.
  for (auto [op, om] : {std::pair{1, 3}, std::pair{6, 3}, std::pair{3, 1}}) {
    CircuitBuilder c = EveryKind();
    c.Record().OutputPlus = static_cast<std::uint8_t>(op);
    c.Record().OutputMinus = static_cast<std::uint8_t>(om);
    EXPECT_TRUE(ac_record::CheckAcImage(c.Record(), why)) << why;
  }
}

TEST(ImageCheck, RefusesWhatWouldLeaveTheArrays) {
  struct Case {
    const char* name;
    std::function<void(AcCircuitRecord&)> spoil;
  };
  const Case cases[] = {
      {"two nodes", [](AcCircuitRecord& r) { r.NodeCount = 2; }},
      {"51 nodes", [](AcCircuitRecord& r) { r.NodeCount = 51; }},
      {"unit 0", [](AcCircuitRecord& r) { r.FrequencyUnit = 0; }},
      {"unit 4", [](AcCircuitRecord& r) { r.FrequencyUnit = 4; }},
      {"ten kinds", [](AcCircuitRecord& r) { r.KindCount = 10; }},
      {"unknown kind", [](AcCircuitRecord& r) { r.KindOrder[2] = 'X'; }},
      {"unknown used kind", [](AcCircuitRecord& r) { r.UsedElements.Set("RCZ"); }},
      {"51 resistors", [](AcCircuitRecord& r) { r.ResistorCount = 51; }},
      {"node 0", [](AcCircuitRecord& r) { r.CapacitorNodeB(1) = 0; }},
      {"node past NodeCount", [](AcCircuitRecord& r) { r.LineEndMinus(1) = 7; }},
      {"amp node", [](AcCircuitRecord& r) { r.AmpCommon(1) = 99; }},
      {"source node", [](AcCircuitRecord& r) { r.SourceOutputMinus(1) = 0; }},
      {"transistor node", [](AcCircuitRecord& r) { r.TransistorE(1) = 8; }},
      {"transistor type 0", [](AcCircuitRecord& r) { r.TransistorType(1) = 0; }},
      {"transistor type 5", [](AcCircuitRecord& r) { r.TransistorType(1) = 5; }},
      {"inductor number 0", [](AcCircuitRecord& r) { r.CoupledInductorA(1) = 0; }},
      {"inductor number 51", [](AcCircuitRecord& r) { r.CoupledInductorB(1) = 51; }},
      {"coupled inductor's nodes",
       [](AcCircuitRecord& r) {
         r.CoupledInductorB(1) = 30;
         r.InductorNodeE(30) = 0;
       }},
      {"input port on itself", [](AcCircuitRecord& r) { r.InputMinus = r.InputPlus; }},
      {"output port on itself", [](AcCircuitRecord& r) { r.OutputMinus = r.OutputPlus; }},
      {"port node outside", [](AcCircuitRecord& r) { r.OutputPlus = 9; }},
      {"same pair", [](AcCircuitRecord& r) { r.OutputPlus = r.InputPlus; }},
      {"same pair reversed",
       [](AcCircuitRecord& r) {
         r.OutputPlus = r.InputMinus;
         r.OutputMinus = r.InputPlus;
       }},
  };
  for (const Case& t : cases) {
    CircuitBuilder c = EveryKind();
    t.spoil(c.Record());
    std::string why;
    EXPECT_FALSE(ac_record::CheckAcImage(c.Record(), why)) << t.name;
    EXPECT_FALSE(why.empty()) << t.name;
  }
}

TEST(ImageCheck, RefusesZerosTheEntryNeverStoresWhereTheAnalysisDivides) {
  struct Case {
    const char* name;
    std::function<void(AcCircuitRecord&)> spoil;
    bool accepted;
  };
  const Case cases[] = {
      {"reference frequency 0", [](AcCircuitRecord& r) { r.ReferenceFrequency = 0.0; }, false},
      {"reference frequency below 0", [](AcCircuitRecord& r) { r.ReferenceFrequency = -1.0; }, false},
      {"reference frequency of the smallest negative real",
       [](AcCircuitRecord& r) { r.ReferenceFrequency = -3.0e-39; }, false},
      {"reference frequency from bytes of exponent 0",  // the format's zero, whatever the fraction
       [](AcCircuitRecord& r) {
         r.ReferenceFrequency = 1.0;
         r.ReferenceFrequency.bytes[0] = 0;
       },
       false},
      {"Rg 0", [](AcCircuitRecord& r) { r.SourceResistance = 0.0; }, false},
      {"Rl 0", [](AcCircuitRecord& r) { r.LoadResistance = 0.0; }, false},
      {"Rg below 0", [](AcCircuitRecord& r) { r.SourceResistance = -1.0; }, false},
      {"Q 0", [](AcCircuitRecord& r) { r.InductorQ(2) = 0.0; }, false},
      {"typed transistor, no measurement frequency", [](AcCircuitRecord& r) { r.MeasurementFrequency = 0.0; },
       false},
      // What no analysis reads may hold anything.
      {"Q 0 past the count", [](AcCircuitRecord& r) { r.InductorQ(3) = 0.0; }, true},
      {"no typed transistor, no measurement frequency",
       [](AcCircuitRecord& r) {
         r.TransistorType(1) = 1;
         r.TransistorType(2) = 4;  // past the count
         r.MeasurementFrequency = 0.0;
       },
       true},
      {"smallest real resistances", [](AcCircuitRecord& r) { r.SourceResistance = r.LoadResistance = 3.0e-39; },
       true},
      // The reference frequencies the entry can store: from the smallest real to below 1E20.
      {"smallest real reference frequency", [](AcCircuitRecord& r) { r.ReferenceFrequency = 3.0e-39; }, true},
      {"largest typed reference frequency", [](AcCircuitRecord& r) { r.ReferenceFrequency = 9.99e19; }, true},
  };
  for (const Case& t : cases) {
    CircuitBuilder c = EveryKind();
    t.spoil(c.Record());
    std::string why;
    EXPECT_EQ(ac_record::CheckAcImage(c.Record(), why), t.accepted) << t.name << ": " << why;
  }
}

TEST(ImageCheck, AcceptedImagesAnalyseWithinTheirArrays) {
  // Under the sanitizers this fails on any index outside the record or the matrices.
  for (int nodes : {3, 50}) {
    CircuitBuilder c(nodes, nodes, 1, 2, 3);
    for (int i = 1; i <= ac_record::kElementLimit; ++i) c.Resistor(1 + i % nodes, 1 + (i * 7) % nodes, 1.0);
    std::string why;
    ASSERT_TRUE(ac_record::CheckAcImage(c.Record(), why)) << why;
    const auto y = ac_test::Analyse(c.Record(), 1.0);
    for (double v : y.g) EXPECT_TRUE(std::isfinite(v));
  }
}

}  // namespace
