// Each AC element kind described once: the elements it stamps, in order, each as its
// inputs (what does not change with the frequency, converted from the record) and
// its terminals; its blocks; and the values of its blocks at a frequency.  The plain
// analysis and the fast point are two assemblers of these descriptions, so a stamp
// edited here is the stamp both run.
//
// Capacitor susceptances grow with r, inductor susceptances and the mutual terms
// fall with 1/r, the transistors' b values grow with r; resistors, op amps and
// current sources do not depend on the frequency.
//
// Each kind: kBlocks; kLimit, the most elements it can hold; Input; Each(source,
// visit), which calls visit(input, terminals) for each element in stamp order; and
// Values(input, frequency, values), the values of kBlocks one after the other.
#pragma once

#include <algorithm>

#include "ac/admittance_blocks.h"
#include "ac/line_stamp.h"
#include "ac/transistor_tables.h"
#include "network/network.h"

namespace ac {

// 0.1 mS between the inputs, 10 mS output conductance, 1.5E6 mS transconductance
// from the input difference into the output (open-loop voltage gain 150 000);
// terminals +input, -input, output against common.
inline constexpr network::AdmittanceBlock kOpAmpBlock{{10.0, 1.5E6, 0.0, 0.1, -1.5E6, -0.1, 0.0, -0.1, 0.1}};

// The elements 1..count of a kind (a checked record holds no more than the limit).
inline int ElementsOf(std::uint8_t count) { return std::min<int>(count, ac_record::kElementLimit); }

struct Resistors {
  static constexpr Block kBlocks[] = {{Form::Conductance, Part::G, false}};
  static constexpr int kLimit = ac_record::kElementLimit;
  struct Input {
    double conductance;
  };
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    for (int i = 1; i <= ElementsOf(r.ResistorCount); ++i) {
      visit(Input{r.ResistorConductance(i)}, Terminals{{r.ResistorNodeA(i), r.ResistorNodeB(i), 0, 0}});
    }
  }
  static void Values(const Input& in, const Frequency&, double* v) { v[0] = in.conductance; }
};

struct Capacitors {
  static constexpr Block kBlocks[] = {{Form::Conductance, Part::B, true}};
  static constexpr int kLimit = ac_record::kElementLimit;
  struct Input {
    double susceptance;
  };
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    for (int i = 1; i <= ElementsOf(r.CapacitorCount); ++i) {
      visit(Input{r.CapacitorSusceptance(i)}, Terminals{{r.CapacitorNodeA(i), r.CapacitorNodeB(i), 0, 0}});
    }
  }
  static void Values(const Input& in, const Frequency& f, double* v) { v[0] = in.susceptance * f.ratio; }
};

struct Inductors {
  // The susceptance, then the losses: a parallel conductance |b| / Q (b is negative).
  static constexpr Block kBlocks[] = {{Form::Conductance, Part::B, true}, {Form::Conductance, Part::G, true}};
  static constexpr int kLimit = ac_record::kElementLimit;
  struct Input {
    double susceptance;
    double q;
  };
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    for (int i = 1; i <= ElementsOf(r.InductorCount); ++i) {
      visit(Input{r.InductorSusceptance(i), r.InductorQ(i)}, Terminals{{r.InductorNodeB(i), r.InductorNodeE(i), 0, 0}});
    }
  }
  static void Values(const Input& in, const Frequency& f, double* v) {
    const double susceptance = in.susceptance / f.ratio;
    v[0] = susceptance;
    v[1] = -susceptance / in.q;
  }
};

// The mutual inductances stamped as a block of their own (InductorGroups says which).
struct MutualPairs {
  // Terminals: b and e of inductor A, b of inductor B, against e of inductor B.
  static constexpr Block kBlocks[] = {{Form::FourTerminal, Part::B, true}};
  static constexpr int kLimit = ac_record::kElementLimit;
  struct Input {
    double selfA, selfB, coupling;
  };
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    for (int i = 1; i <= ElementsOf(r.MutualCount); ++i) {
      if (!s.groups.OwnBlock[i - 1]) continue;
      const int la = r.CoupledInductorA(i);
      const int lb = r.CoupledInductorB(i);
      visit(Input{r.MutualSelfA(i), r.MutualSelfB(i), r.MutualCoupling(i)},
            Terminals{{r.InductorNodeB(la), r.InductorNodeE(la), r.InductorNodeB(lb), r.InductorNodeE(lb)}});
    }
  }
  static void Values(const Input& in, const Frequency& f, double* v) {
    const double sA = in.selfA / f.ratio;
    const double sB = in.selfB / f.ratio;
    const double x = -in.coupling / f.ratio;
    const double block[9] = {sB, -x, -x, sA, x, -sA, x, -sA, sA};
    std::copy(block, block + 9, v);
  }
};

// Groups of inductors in more than one coupling: the rest of their inverse
// inductance matrix, one term for each two members i, j, between the voltages
// across them.
struct CoupledGroups {
  static constexpr Block kBlocks[] = {{Form::Coupling, Part::B, true}};
  static constexpr int kLimit = ac_record::kElementLimit * ac_record::kElementLimit;
  struct Input {
    double correction;
  };
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    const InductorGroups& groups = s.groups;
    for (int g = 0; g < groups.GroupCount; ++g) {
      for (int p = groups.Start[g]; p < groups.Start[g + 1]; ++p) {
        const int i = groups.Members[p];
        for (int q = groups.Start[g]; q < groups.Start[g + 1]; ++q) {
          const int j = groups.Members[q];
          visit(Input{groups.Correction[i - 1][j - 1]},
                Terminals{{r.InductorNodeB(i), r.InductorNodeE(i), r.InductorNodeB(j), r.InductorNodeE(j)}});
        }
      }
    }
  }
  static void Values(const Input& in, const Frequency& f, double* v) { v[0] = in.correction / f.ratio; }
};

struct Lines {
  // Terminals begin-, end+, begin+ against end-: the g block, then the b block.
  static constexpr Block kBlocks[] = {{Form::FourTerminal, Part::G, true}, {Form::FourTerminal, Part::B, true}};
  static constexpr int kLimit = ac_record::kElementLimit;
  struct Input {
    LineFactors factors;
    double angle;
    double admittance;
  };
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    for (int i = 1; i <= ElementsOf(r.LineCount); ++i) {
      visit(Input{LineFactorsOf(r.LineAttenuation(i)), r.LineAngle(i), r.LineAdmittance(i)},
            Terminals{{r.LineBeginMinus(i), r.LineEndPlus(i), r.LineBeginPlus(i), r.LineEndMinus(i)}});
    }
  }
  static void Values(const Input& in, const Frequency& f, double* v) {
    // LineAngle is the electrical length at the reference frequency with the
    // reference omega counted in the circuit's unit and the speed as 300 m/us; below
    // MHz the angle is therefore 1000 times too large per step of the unit.
    const double angleScale = f.ratio * f.megahertzPerUnit;
    const LineAdmittances y = ComputeLineWith(in.factors, in.angle * angleScale, in.admittance);
    const double block[18] = {y.SelfRe,   y.MutualRe,  y.MutualRe,  y.SelfRe,  -y.SelfRe, -y.MutualRe,
                              -y.SelfRe,  -y.MutualRe, y.SelfRe,    y.SelfIm,  y.MutualIm, y.MutualIm,
                              y.SelfIm,   -y.SelfIm,   -y.MutualIm, -y.SelfIm, -y.MutualIm, y.SelfIm};
    std::copy(block, block + 18, v);
  }
};

struct Amps {
  // Terminals +input, -input, output against common.
  static constexpr Block kBlocks[] = {{Form::FourTerminal, Part::G, false}};
  static constexpr int kLimit = ac_record::kElementLimit;
  struct Input {};
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    for (int i = 1; i <= ElementsOf(r.AmpCount); ++i) {
      visit(Input{}, Terminals{{r.AmpPlusInput(i), r.AmpMinusInput(i), r.AmpOutput(i), r.AmpCommon(i)}});
    }
  }
  static void Values(const Input&, const Frequency&, double* v) { std::copy(kOpAmpBlock.y, kOpAmpBlock.y + 9, v); }
};

struct Transistors {
  // Terminals c, b against e: the g block, then the b block.
  static constexpr Block kBlocks[] = {{Form::ThreeTerminal, Part::G, false}, {Form::ThreeTerminal, Part::B, true}};
  static constexpr int kLimit = ac_record::kElementLimit;
  // The built-in b holds at the reference frequency, the typed one at the
  // measurement frequency.
  struct Input {
    bool typed;
    double g[4];
    double b[4];
  };
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    for (int i = 1; i <= ElementsOf(r.TransistorCount); ++i) {
      const int type = r.TransistorType(i);
      Input in{};
      in.typed = !(type >= 1 && type <= 3);  // 4 (a checked image holds no other type)
      if (in.typed) {
        const ac_record::TransistorParameters& typed = r.TransistorParameterList(i);
        for (int k = 0; k < 4; ++k) {
          in.g[k] = typed.G[k];
          in.b[k] = typed.B[k];
        }
      } else {
        const TransistorSet& set = BuiltInTransistor(type);
        std::copy(set.G, set.G + 4, in.g);
        std::copy(set.B, set.B + 4, in.b);
      }
      visit(in, Terminals{{r.TransistorC(i), r.TransistorB(i), r.TransistorE(i), 0}});
    }
  }
  static void Values(const Input& in, const Frequency& f, double* v) {
    std::copy(in.g, in.g + 4, v);
    for (int k = 0; k < 4; ++k) {
      v[4 + k] = in.typed ? CarriedSusceptance(in.b[k], f) : in.b[k] * f.ratio;
    }
  }
};

struct Sources {
  // Controlled by control+ and control-, driving into output+ and out of output-.
  static constexpr Block kBlocks[] = {{Form::Transconductance, Part::G, false}};
  static constexpr int kLimit = ac_record::kElementLimit;
  struct Input {
    double transconductance;
  };
  template <class Visit>
  static void Each(const ElementSource& s, Visit&& visit) {
    const ac_record::AcCircuitRecord& r = s.record;
    for (int i = 1; i <= ElementsOf(r.SourceCount); ++i) {
      visit(Input{r.SourceTransconductance(i)}, Terminals{{r.SourceControlPlus(i), r.SourceControlMinus(i),
                                                           r.SourceOutputPlus(i), r.SourceOutputMinus(i)}});
    }
  }
  static void Values(const Input& in, const Frequency&, double* v) { v[0] = in.transconductance; }
};

}  // namespace ac
