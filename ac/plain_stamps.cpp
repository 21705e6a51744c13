/*
 * Adds the elements of one kind to the real and imaginary nodal matrices, working their values out
 * from the record each time. StampKind bundles the record, the inductor groups and the frequency
 * into a Point and lets the table pick the Run of the kind by letter. Run has each element's
 * values computed into one flat array and passes slices of it to StampBlock, which adds them to
 * the matrix the block belongs to.
 */
#include "ac/plain_stamps.h"

#include "ac/kind_stamps.h"

namespace ac {

namespace {

struct Point {
  ElementSource source;
  Frequency frequency;
  AcAnalysis& analysis;
};

template <class Kind>
struct PlainKind {
  static void Run(const Point& point) {
    Kind::Each(point.source, [&](const typename Kind::Input& input, const Terminals& terminals) {
      double values[KindValueCount<Kind>()];
      Kind::Values(input, point.frequency, values);
      // v walks the array in the order of kBlocks, each block taking ValueCount of its form, so
      // Values has to fill the array in that same order.
      const double* v = values;
      for (const Block& block : Kind::kBlocks) {
        StampBlock(block.form, terminals, v,
                   block.part == Part::G ? point.analysis.ConductanceMatrix : point.analysis.SusceptanceMatrix);
        v += ValueCount(block.form);
      }
    });
  }
};

constexpr auto kPlainKinds = StampTable<PlainKind>(AllStamps{});

}  // namespace

void StampBlock(Form form, const Terminals& terminals, const double* v, network::NetworkMatrix& m) {
  const int* t = terminals.node;
  switch (form) {
    case Form::Conductance: network::StampConductance(t[0], t[1], v[0], m); break;
    case Form::Transconductance: network::StampTransconductance(t[0], t[1], t[2], t[3], v[0], m); break;
    case Form::Coupling:
      // Rows come from the first node pair and columns from the second; the transposed entries are
      // not touched here.
      m(t[0], t[2]) += v[0];
      m(t[0], t[3]) -= v[0];
      m(t[1], t[2]) -= v[0];
      m(t[1], t[3]) += v[0];
      break;
    case Form::ThreeTerminal:
      network::StampThreeTerminal(t[0], t[1], t[2], network::AdmittanceBlock::ThreeTerminal(v[0], v[1], v[2], v[3]),
                                  m);
      break;
    case Form::FourTerminal: {
      network::AdmittanceBlock block;
      for (int k = 0; k < 9; ++k) block.y[k] = v[k];
      network::StampFourTerminal(t[0], t[1], t[2], t[3], block, m);
      break;
    }
  }
}

void StampKind(char letter, const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis) {
  const Point point{ElementSource{record, analysis.Groups}, FrequencyOf(record, ratio), analysis};
  RunKind(kPlainKinds, letter, point);
}

}  // namespace ac
