#include "kwel_record/image_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "tests/support/kwel_circuit_builder.h"

namespace {

using kwel_record::CircuitRecord;
using transient_test::CircuitBuilder;

// A circuit with every kind, entered the way the keyboard dialogue stores it.
CircuitRecord EveryKind() {
  CircuitBuilder b(6, 6);
  b.Source(1, 6, '5', 1.0, 50.0, 0.0, 100.0);
  b.Source(2, 6, '9', 2.0, 50.0, 1.0, 10.0, 1.0);
  b.Resistor(1, 2, 1.0);
  b.Capacitor(2, 6, 1.0);
  b.Inductor(3, 6, 1.0, 10.0);
  b.Inductor(4, 6, 2.0, 10.0);
  b.Coupling(1, 2, 50.0);
  b.OpAmp(6, 2, 5, 6, 12.0, -12.0);
  b.Transistor(1, 6, 3, '1');  // bipolar: its substrate entry is not used
  b.Transistor(2, 6, 4, '4', 6);
  b.Vccs(1, 6, 5, 6, 0.5);
  b.Diode(5, 6);
  return b.rec;
}

TEST(ImageCheckTest, AcceptsImagesAsTheProgramWritesThem) {
  std::string why;
  CircuitRecord rec = EveryKind();
  EXPECT_TRUE(kwel_record::CheckKwelImage(rec, why)) << why;

  // What the program may leave behind: list entries beyond the counts hold
  // anything, a bipolar transistor's substrate entry is stale.
  rec.ResistorNodeA(2) = 0;
  rec.SourceType(3) = 0;
  rec.TransistorSubstrate(1) = 99;
  EXPECT_TRUE(kwel_record::CheckKwelImage(rec, why)) << why;

  // Three inductors, the last one removed, the coupling that named it left as
  // it was: it still names inductor 3, whose entries stay in the lists.
  CircuitBuilder removed(4, 4);
  removed.Source(1, 4, '2', 1.0, 50.0);
  removed.Inductor(1, 4, 1.0, 10.0);
  removed.Inductor(2, 4, 1.0, 10.0);
  removed.Inductor(3, 4, 1.0, 10.0);
  removed.Coupling(1, 3, 50.0);
  removed.rec.InductorCount = 2;
  EXPECT_TRUE(kwel_record::CheckKwelImage(removed.rec, why)) << why;

  // The last coupling gone: M stays in the kind list with no elements.
  removed.rec.CouplingCount = 0;
  removed.rec.CouplingInductorA(1) = 77;
  EXPECT_TRUE(kwel_record::CheckKwelImage(removed.rec, why)) << why;

  // An op amp whose working gain was saved as 0: a run starts it from the
  // entered gain again.
  CircuitRecord noGain = EveryKind();
  noGain.OpAmpGain(1) = 0.0;
  EXPECT_TRUE(kwel_record::CheckKwelImage(noGain, why)) << why;

  // The smallest circuit: one source between two nodes, the reference node 1.
  CircuitBuilder small(2, 1);
  small.Source(2, 1, '2', 1.0, 1000.0);
  EXPECT_TRUE(kwel_record::CheckKwelImage(small.rec, why)) << why;
}

struct BadImage {
  const char* what;
  std::function<void(CircuitRecord&)> spoil;
};

TEST(ImageCheckTest, RefusesImagesThatWouldReachOutsideTheLists) {
  const BadImage cases[] = {
      {"node count 0", [](CircuitRecord& r) { r.NodeCount = 0; }},
      {"node count 1", [](CircuitRecord& r) { r.NodeCount = 1; }},
      {"node count 51", [](CircuitRecord& r) { r.NodeCount = 51; }},
      {"reference node 0", [](CircuitRecord& r) { r.ReferenceNode = 0; }},
      {"reference node above the count", [](CircuitRecord& r) { r.ReferenceNode = 7; }},
      {"scope node 0", [](CircuitRecord& r) { r.ScopeNode1 = 0; }},
      {"scope node above the count", [](CircuitRecord& r) { r.ScopeNode2 = 7; }},
      {"51 resistors", [](CircuitRecord& r) { r.ResistorCount = 51; }},
      {"255 diodes", [](CircuitRecord& r) { r.DiodeCount = 255; }},
      {"a kind never used but counted above 50", [](CircuitRecord& r) { r.CapacitorCount = 60; }},
      {"10 kinds", [](CircuitRecord& r) { r.KindCount = 10; }},
      {"unknown kind letter", [](CircuitRecord& r) { r.ElementOrder(3) = 'X'; }},
      {"free entry counted as a kind", [](CircuitRecord& r) { r.KindCount = 9; r.ElementOrder(9) = 'a'; }},
      {"4 nonlinear kinds", [](CircuitRecord& r) { r.NonlinearKindCount = 4; }},
      {"linear letter among the nonlinear kinds", [](CircuitRecord& r) { r.ElementOrder(10) = 'R'; }},
      {"used elements too long", [](CircuitRecord& r) { r.UsedElements.length = 11; }},
      {"unknown letter among the used elements", [](CircuitRecord& r) { r.UsedElements.chars[1] = 'Q'; }},
      {"resistor node 0", [](CircuitRecord& r) { r.ResistorNodeB(1) = 0; }},
      {"capacitor node above the count", [](CircuitRecord& r) { r.CapacitorNodeA(1) = 7; }},
      {"inductor node 0", [](CircuitRecord& r) { r.InductorNodeE(2) = 0; }},
      {"op-amp common node above the count", [](CircuitRecord& r) { r.OpAmpCommon(1) = 50; }},
      {"op-amp limits equal", [](CircuitRecord& r) { r.OpAmpLowerLimit(1) = r.OpAmpUpperLimit(1); }},
      {"transistor collector 0", [](CircuitRecord& r) { r.TransistorCollector(2) = 0; }},
      {"MOSFET substrate 0", [](CircuitRecord& r) { r.TransistorSubstrate(2) = 0; }},
      {"current-source control node above the count", [](CircuitRecord& r) { r.VccsMinusControl(1) = 9; }},
      {"source node 0", [](CircuitRecord& r) { r.SourcePlusNode(2) = 0; }},
      {"diode cathode above the count", [](CircuitRecord& r) { r.DiodeCathode(1) = 200; }},
      {"coupling names inductor 0", [](CircuitRecord& r) { r.CouplingInductorA(1) = 0; }},
      {"coupling names inductor 51", [](CircuitRecord& r) { r.CouplingInductorB(1) = 51; }},
      {"coupling names an unused entry with node 0", [](CircuitRecord& r) { r.CouplingInductorB(1) = 9; r.InductorNodeB(9) = 0; }},
      {"coupling names an unused entry with a node above the count",
       [](CircuitRecord& r) { r.CouplingInductorA(1) = 3; r.InductorNodeE(3) = 12; }},
      {"waveform digit 0", [](CircuitRecord& r) { r.SourceType(1) = '0'; }},
      {"waveform digit above 9", [](CircuitRecord& r) { r.SourceType(2) = ':'; }},
      {"transistor type 7", [](CircuitRecord& r) { r.TransistorType(1) = '7'; }},
      {"drawing colour 16", [](CircuitRecord& r) { r.DrawColour = 16; }},
      {"integration step -1", [](CircuitRecord& r) { r.IntegrationStep = -1.0; }},
      {"time per pixel negative", [](CircuitRecord& r) { r.TimePerPixel = -0.5; }},
      {"scope step negative", [](CircuitRecord& r) { r.ScopeStep = -100.0; }},
  };
  const CircuitRecord good = EveryKind();
  for (const BadImage& c : cases) {
    CircuitRecord image = good;
    c.spoil(image);
    const CircuitRecord before = image;
    std::string why;
    EXPECT_FALSE(kwel_record::CheckKwelImage(image, why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_EQ(0, std::memcmp(&image, &before, sizeof image)) << c.what << ": the image was changed";
  }
}

// An image with two faults is refused naming the one the check has always named
// first: the nodes of every kind before the kinds' own checks, the voltage
// sources' nodes after the others', their waveforms after the couplings.
TEST(ImageCheckTest, NamesTheSameFaultFirst) {
  struct TwoFaults {
    const char* what;
    std::function<void(CircuitRecord&)> spoil;
    const char* named;
  };
  const TwoFaults cases[] = {
      {"source and resistor nodes", [](CircuitRecord& r) { r.SourcePlusNode(1) = 9; r.ResistorNodeA(1) = 8; },
       "R1: names a node outside the circuit: 8"},
      {"source and diode nodes", [](CircuitRecord& r) { r.SourcePlusNode(1) = 9; r.DiodeAnode(1) = 8; },
       "E1: names a node outside the circuit: 9"},
      {"waveform and coupling", [](CircuitRecord& r) { r.SourceType(1) = ':'; r.CouplingInductorA(1) = 0; },
       "M1: names no inductor: 0"},
      {"waveform and op-amp limits", [](CircuitRecord& r) { r.SourceType(1) = ':'; r.OpAmpLowerLimit(1) = 20.0; },
       "E1: unknown waveform"},
      {"waveform and a node", [](CircuitRecord& r) { r.SourceType(1) = ':'; r.DiodeCathode(1) = 7; },
       "D1: names a node outside the circuit: 7"},
  };
  for (const TwoFaults& c : cases) {
    CircuitRecord image = EveryKind();
    c.spoil(image);
    std::string why;
    EXPECT_FALSE(kwel_record::CheckKwelImage(image, why)) << c.what;
    EXPECT_EQ(c.named, why) << c.what;
  }
}

}  // namespace
