// The reuse of a linear circuit's elimination from point to point against the
// engine that assembles and solves every point in full: random linear circuits
// (every source waveform, resistors, capacitors, inductors, couplings and
// transconductances; equal values half of the time, so that equal diagonals
// make the pivot order move with the node map), a pre-run, a change of step
// and many points; after every point each node voltage is compared with ==, and
// the node maps and the whole circuit records must be equal.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/support/kwel_circuit_builder.h"
#include "tests/transient/fake_run_control.h"
#include "transient/engine.h"

namespace {

using transient_test::CircuitBuilder;
using transient_test::FakeRunControl;

struct Random {
  unsigned s;
  double operator()() {
    s = s * 1103515245u + 12345u;
    return static_cast<double>((s >> 8) % 100000) / 100000.0;
  }
  int Node(int n) { return 1 + static_cast<int>((*this)() * n); }
};

void BuildCircuit(CircuitBuilder& b, int n, int reference, unsigned seed) {
  Random next{seed};
  const bool uniform = next() < 0.5;
  auto value = [&](double typical) { return uniform ? typical : typical * (0.2 + 2.0 * next()); };
  // A ladder now and then (every element between neighbours or to the reference
  // node, so that the matrix is solved on its rows as paths), else any network.
  const bool ladder = next() < 0.35;
  auto pair = [&](int& x, int& y) {
    x = next.Node(n);
    if (!ladder) {
      y = next.Node(n);
    } else {
      y = next() < 0.5 || x == n ? reference : x + 1;
    }
  };
  int x = 0;
  int y = 0;
  const int sources = 1 + static_cast<int>(next() * 3);
  for (int k = 0; k < sources; ++k) {
    const char type = static_cast<char>('1' + static_cast<int>(next() * 9));
    x = next.Node(n);
    y = ladder ? reference : next.Node(n);
    b.Source(x, y, type, value(1.0), value(1000.0), next() < 0.3 ? 0.5 : 0.0, value(10.0), 1.0);
  }
  for (int i = 1; i < n; ++i) b.Resistor(i, i + 1, value(1.0));  // a chain keeps every node connected
  const int extra = static_cast<int>(next() * n);
  for (int k = 0; k < extra && k + n < 49; ++k) {
    pair(x, y);
    b.Resistor(x, y, value(2.0));
  }
  const int capacitors = ladder ? n : static_cast<int>(next() * n);
  for (int k = 0; k < capacitors && k < 49; ++k) {
    pair(x, y);
    b.Capacitor(x, y, value(1.0));
  }
  if (next() < 0.5) {
    const int inductors = 1 + static_cast<int>(next() * 4);
    for (int k = 0; k < inductors; ++k) {
      pair(x, y);
      b.Inductor(x, y, value(1.0), value(10.0));
    }
    if (inductors >= 2 && next() < 0.5) b.Coupling(1, 2, 50.0);
  }
  if (next() < 0.3) b.Vccs(next.Node(n), next.Node(n), next.Node(n), next.Node(n), value(0.1));
}

struct EngineRun {
  CircuitBuilder b;
  FakeRunControl control;
  transient::Engine engine;
  EngineRun(int n, int reference, unsigned seed, bool reuse) : b(n, reference), engine(b.rec, b.map, control) {
    BuildCircuit(b, n, reference, seed);
    engine.SetFactorisationReuse(reuse);
  }
};

void ExpectSame(EngineRun& reused, EngineRun& full, int circuit, int point) {
  const int n = full.b.rec.NodeCount;
  for (int i = 1; i <= network::NodeLimit; ++i) {
    ASSERT_EQ(full.engine.Voltages()(i), reused.engine.Voltages()(i))
        << "circuit " << circuit << " point " << point << " node " << i << " of " << n;
  }
  ASSERT_EQ(full.b.map, reused.b.map) << "circuit " << circuit << " point " << point;
  ASSERT_EQ(0, std::memcmp(&full.b.rec, &reused.b.rec, sizeof full.b.rec)) << "circuit " << circuit << " point " << point;
}

TEST(FactorisationReuseTest, RandomLinearCircuitsGiveTheFullSolveBitForBit) {
  Random pick{99};
  for (int circuit = 0; circuit < 90; ++circuit) {
    const int n = 2 + static_cast<int>(pick() * 49);
    const int reference = pick.Node(n);
    const unsigned seed = 1000u + static_cast<unsigned>(circuit);
    EngineRun reused(n, reference, seed, true);
    EngineRun full(n, reference, seed, false);
    ASSERT_EQ(0, std::memcmp(&full.b.rec, &reused.b.rec, sizeof full.b.rec));
    for (EngineRun* r : {&reused, &full}) {
      r->engine.StartRun();
      r->b.rec.RunStep = 0.05;
      r->engine.AdvanceTo(3.0, 0.05);  // operating point, then 59 points
      r->engine.SolveTimePoint();
    }
    ExpectSame(reused, full, circuit, 0);
    for (int point = 1; point <= 300; ++point) {
      for (EngineRun* r : {&reused, &full}) {
        if (point == 150) r->b.rec.RunStep = 0.02;  // a new step: a new matrix
        r->b.rec.CurrentTime = r->b.rec.CurrentTime + r->b.rec.RunStep;
        r->engine.SolveTimePoint();
      }
      ExpectSame(reused, full, circuit, point);
    }
  }
}

// Uniform ladders whose node maps come round again after a few points (4, 14, 12
// and 10 points at these sizes): the points replay the record of their own start
// map among those kept, and every one gives the full solve's bits.
TEST(FactorisationReuseTest, UniformLaddersWhoseMapsComeRoundAgain) {
  for (const int n : {4, 8, 10, 14}) {
    auto build = [n](EngineRun& r) {
      r.b = CircuitBuilder(n, n);
      r.b.Source(1, n, '5', 1.0, 1000.0, 0.0, 1.0);
      for (int k = 1; k < n; ++k) r.b.Resistor(k, k + 1, 1.0);
      for (int k = 1; k < n; ++k) r.b.Capacitor(k, n, 1.0);
    };
    EngineRun reused(n, n, 1u, true);
    EngineRun full(n, n, 1u, false);
    for (EngineRun* r : {&reused, &full}) {
      build(*r);
      r->engine.StartRun();
      r->b.rec.RunStep = 0.05;
      r->engine.SolveTimePoint();
      r->b.rec.DcMode = 0;
    }
    for (int point = 1; point <= 400; ++point) {
      for (EngineRun* r : {&reused, &full}) {
        r->b.rec.CurrentTime = r->b.rec.CurrentTime + r->b.rec.RunStep;
        r->engine.SolveTimePoint();
      }
      ExpectSame(reused, full, n, point);
    }
  }
}

// A value changed between two points (as a test or a later caller might) is seen:
// the point after it is solved with the new matrix.
TEST(FactorisationReuseTest, AChangedElementValueIsNotReplayedWithTheOldMatrix) {
  EngineRun reused(3, 3, 5u, true);
  EngineRun full(3, 3, 5u, false);
  for (EngineRun* r : {&reused, &full}) {
    r->engine.StartRun();
    r->b.rec.RunStep = 0.05;
    r->engine.AdvanceTo(1.0, 0.05);
    r->engine.SolveTimePoint();
    r->b.rec.ResistorConductance(1) = 3.0 * static_cast<double>(r->b.rec.ResistorConductance(1));
    r->b.rec.CurrentTime = r->b.rec.CurrentTime + r->b.rec.RunStep;
    r->engine.SolveTimePoint();
  }
  ExpectSame(reused, full, 0, 1);
}


// A change in any one byte of an element value between two points is seen, at
// every place of the lists (which are compared several bytes at a time, their
// last bytes apart): the point after it is solved with the new matrix.
TEST(FactorisationReuseTest, AChangeInAnyByteOfAnElementValueIsSeen) {
  struct Values {
    const char* name;
    kwel_record::RealList kwel_record::CircuitRecord::*list;
    std::uint8_t kwel_record::CircuitRecord::*count;
  };
  const Values lists[] = {
      {"ResistorConductance", &kwel_record::CircuitRecord::ResistorConductance, &kwel_record::CircuitRecord::ResistorCount},
      {"Capacitance", &kwel_record::CircuitRecord::Capacitance, &kwel_record::CircuitRecord::CapacitorCount},
      {"SourceConductance", &kwel_record::CircuitRecord::SourceConductance, &kwel_record::CircuitRecord::SourceCount},
  };
  for (const Values& values : lists) {
    for (int entry = 1;; ++entry) {
      EngineRun probe(4, 4, 7u, true);
      if (entry > probe.b.rec.*values.count) break;
      for (int byte = 0; byte < 6; ++byte) {
        EngineRun reused(4, 4, 7u, true);
        EngineRun full(4, 4, 7u, false);
        for (EngineRun* r : {&reused, &full}) {
          r->engine.StartRun();
          r->b.rec.RunStep = 0.05;
          r->engine.AdvanceTo(1.0, 0.05);
          r->engine.SolveTimePoint();
          r->engine.SolveTimePoint();  // a point that replays the plan
          (r->b.rec.*values.list)(entry).bytes[byte] ^= 1;
          r->b.rec.CurrentTime = r->b.rec.CurrentTime + r->b.rec.RunStep;
          r->engine.SolveTimePoint();
        }
        SCOPED_TRACE(std::string(values.name) + " entry " + std::to_string(entry) + " byte " + std::to_string(byte));
        ExpectSame(reused, full, 0, 2);
      }
    }
  }
}


// A node map that holds a node outside the circuit's (but within the node limit,
// as the full solve needs), or the reference node before its last position, is
// solved as the full engine solves it: the kept matrix holds the circuit's rows
// only.
TEST(FactorisationReuseTest, AMapWithNodesOutsideTheCircuitIsSolvedAsInFull) {
  struct Case {
    int position;
    std::uint8_t node;
  };
  const Case cases[] = {{1, 9}, {2, 0}, {3, network::NodeLimit}, {2, 4}};  // 4: the reference node
  for (const Case& c : cases) {
    EngineRun reused(4, 4, 7u, true);
    EngineRun full(4, 4, 7u, false);
    for (EngineRun* r : {&reused, &full}) {
      r->engine.StartRun();
      r->b.rec.RunStep = 0.05;
      r->engine.AdvanceTo(1.0, 0.05);
      r->engine.SolveTimePoint();
      r->b.map[c.position] = c.node;
      r->b.rec.CurrentTime = r->b.rec.CurrentTime + r->b.rec.RunStep;
      r->engine.SolveTimePoint();
    }
    SCOPED_TRACE("position " + std::to_string(c.position) + " node " + std::to_string(c.node));
    ExpectSame(reused, full, 0, 1);
  }
}

}  // namespace

// A keyboard whose test for Esc, on its n-th call, changes a capacitance: as the
// program's run control could, were it to let the circuit be edited there.
class EditingRunControl : public FakeRunControl {
 public:
  kwel_record::CircuitRecord* record = nullptr;
  int editAtTest = -1;
  bool EscapeTaken() override {
    if (FakeRunControl::EscapeTaken()) return true;
    if (escapeTests == editAtTest) record->Capacitance(2) = 2.5 * static_cast<double>(record->Capacitance(2));
    return false;
  }
};

// The pre-run compares the circuit data with the plan's only after it has called
// out of the engine: a change made in the test for Esc, or between two pre-runs,
// is seen at the next point (each compared with the full solve after every run).
TEST(FactorisationReuseTest, ACircuitChangedDuringOrBetweenPreRunsIsSeen) {
  struct Run {
    CircuitBuilder b{6, 6};
    EditingRunControl control;
    transient::Engine engine{b.rec, b.map, control};
    Run(bool reuse) {
      b.Source(1, 6, '5', 1.0, 1000.0, 0.0, 1.0);
      for (int k = 1; k < 6; ++k) b.Resistor(k, k + 1, 1.0 + 0.5 * k);
      for (int k = 1; k < 6; ++k) b.Capacitor(k, 6, 1.0 + 0.25 * k);
      engine.SetFactorisationReuse(reuse);
      control.record = &b.rec;
      control.editAtTest = 2;  // after 64 points of the first pre-run
    }
  };
  Run reused(true);
  Run full(false);
  for (Run* r : {&reused, &full}) {
    r->engine.StartRun();
    r->b.rec.RunStep = 0.05;
    r->engine.AdvanceTo(5.0, 0.05);  // the test for Esc after 32, 64 and 96 points
    r->engine.SolveTimePoint();
  }
  ASSERT_EQ(3, reused.control.escapeTests);
  ASSERT_EQ(full.b.map, reused.b.map);
  ASSERT_EQ(0, std::memcmp(&full.b.rec, &reused.b.rec, sizeof full.b.rec)) << "edited in the test for Esc";
  for (Run* r : {&reused, &full}) {
    r->b.rec.ResistorConductance(3) = 0.5 * static_cast<double>(r->b.rec.ResistorConductance(3));
    r->engine.AdvanceTo(static_cast<double>(r->b.rec.CurrentTime) + 1.0, 0.05);
    r->engine.SolveTimePoint();
  }
  ASSERT_EQ(full.b.map, reused.b.map);
  ASSERT_EQ(0, std::memcmp(&full.b.rec, &reused.b.rec, sizeof full.b.rec)) << "edited between two pre-runs";
}
