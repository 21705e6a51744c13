// Builds AC circuit records for the tests the way the entry dialogue fills them:
// fresh defaults, the start constants, kinds appended in the order first used.
#pragma once

#include <memory>
#include <string_view>

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"
#include "ac_record/fresh_circuit.h"
#include "ac_record/mutual_terms.h"
#include "ac_record/start_constants.h"

namespace ac_test {

inline constexpr double kOmegaPerHertz = 6.2831853;

class CircuitBuilder {
 public:
  // Ports (ip, im) and (op, om); MHz with reference frequency 1; Rg = Rl = 1 kOhm.
  CircuitBuilder(int nodes, int ip, int im, int op, int om) : record_(std::make_unique<ac_record::AcCircuitRecord>()) {
    ac_record::AcCircuitRecord& r = *record_;
    ac_record::SetUnitLetters(r);
    ac_record::SetAllowedKinds(r);
    ac_record::FreshCircuit(r);
    r.NodeCount = static_cast<std::uint8_t>(nodes);
    r.InputPlus = static_cast<std::uint8_t>(ip);
    r.InputMinus = static_cast<std::uint8_t>(im);
    r.OutputPlus = static_cast<std::uint8_t>(op);
    r.OutputMinus = static_cast<std::uint8_t>(om);
    r.FrequencyUnit = 3;
    r.ReferenceFrequency = 1.0;
    r.ReferenceOmega = kOmegaPerHertz;
    Resistances(1.0, 1.0);
    r.FrequencyRatio = 1.0;
  }

  ac_record::AcCircuitRecord& Record() { return *record_; }

  // The frequency unit (1 Hz, 2 kHz, 3 MHz) and the reference frequency in it, with
  // ReferenceOmega as the entry sets it.  Elements typed afterwards take the new
  // ReferenceOmega.
  void Unit(int frequencyUnit, double referenceFrequency) {
    ac_record::AcCircuitRecord& r = *record_;
    r.FrequencyUnit = static_cast<std::uint8_t>(frequencyUnit);
    r.ReferenceFrequency = referenceFrequency;
    r.ReferenceOmega = referenceFrequency * kOmegaPerHertz;
  }

  void Resistances(double rg, double rl) {
    record_->SourceResistance = rg;
    record_->LoadResistance = rl;
    record_->PowerGainFactor = 4.0 * rg / rl;
  }

  // Appends an element of a kind and returns its number.
  int Add(char kind) {
    ac_record::AcCircuitRecord& r = *record_;
    if (std::string_view(r.KindOrder, r.KindCount).find(kind) == std::string_view::npos) {
      r.KindOrder[r.KindCount++] = kind;
      r.UsedElements.Append(kind);
    }
    return ++ac_record::ElementCount(r, kind);
  }

  int Resistor(int a, int b, double conductance) {
    const int i = Add('R');
    Set(record_->ResistorNodeA, i, a);
    Set(record_->ResistorNodeB, i, b);
    record_->ResistorConductance(i) = conductance;
    return i;
  }
  int Capacitor(int a, int b, double susceptance) {
    const int i = Add('C');
    Set(record_->CapacitorNodeA, i, a);
    Set(record_->CapacitorNodeB, i, b);
    record_->CapacitorSusceptance(i) = susceptance;
    return i;
  }
  int Inductor(int b, int e, double susceptance, double q) {
    const int i = Add('L');
    Set(record_->InductorNodeB, i, b);
    Set(record_->InductorNodeE, i, e);
    record_->InductorSusceptance(i) = susceptance;
    record_->InductorQ(i) = q;
    return i;
  }
  int Mutual(int la, int lb, double selfA, double selfB, double coupling) {
    const int i = Add('M');
    Set(record_->CoupledInductorA, i, la);
    Set(record_->CoupledInductorB, i, lb);
    record_->MutualSelfA(i) = selfA;
    record_->MutualSelfB(i) = selfB;
    record_->MutualCoupling(i) = coupling;
    return i;
  }
  // A mutual inductance typed as k (a fraction) between inductors la and lb, its
  // coupling terms derived from their stored susceptances as the entry does.
  int Coupling(int la, int lb, double k) {
    const double bA = record_->InductorSusceptance(la);
    const double bB = record_->InductorSusceptance(lb);
    const ac_record::MutualTerms terms = ac_record::ComputeMutualTerms(k, bA, bB);
    const int i = Mutual(la, lb, terms.SelfA, terms.SelfB, terms.Coupling);
    record_->MutualFactor(i) = k;
    return i;
  }
  int Amp(int plus, int minus, int out, int common) {
    const int i = Add('O');
    Set(record_->AmpPlusInput, i, plus);
    Set(record_->AmpMinusInput, i, minus);
    Set(record_->AmpOutput, i, out);
    Set(record_->AmpCommon, i, common);
    return i;
  }
  int Transistor(int c, int b, int e, int type) {
    const int i = Add('T');
    Set(record_->TransistorC, i, c);
    Set(record_->TransistorB, i, b);
    Set(record_->TransistorE, i, e);
    Set(record_->TransistorType, i, type);
    return i;
  }
  int Source(int ctlPlus, int ctlMinus, int outPlus, int outMinus, double s) {
    const int i = Add('I');
    Set(record_->SourceControlPlus, i, ctlPlus);
    Set(record_->SourceControlMinus, i, ctlMinus);
    Set(record_->SourceOutputPlus, i, outPlus);
    Set(record_->SourceOutputMinus, i, outMinus);
    record_->SourceTransconductance(i) = s;
    return i;
  }
  int Line(int beginPlus, int beginMinus, int endPlus, int endMinus, double admittance, double attenuation,
           double angle) {
    const int i = Add('V');
    Set(record_->LineBeginPlus, i, beginPlus);
    Set(record_->LineBeginMinus, i, beginMinus);
    Set(record_->LineEndPlus, i, endPlus);
    Set(record_->LineEndMinus, i, endMinus);
    record_->LineAdmittance(i) = admittance;
    record_->LineAttenuation(i) = attenuation;
    record_->LineAngle(i) = angle;
    record_->LineLength(i) = 1.0;
    return i;
  }

 private:
  static void Set(ac_record::NodeList& list, int i, int value) {
    list(i) = static_cast<std::uint8_t>(value);
  }
  std::unique_ptr<ac_record::AcCircuitRecord> record_;
};

// y11, y12, y21, y22 as left by AssembleAndReduce.
struct YParameters {
  double g[4];
  double b[4];
};

YParameters Analyse(ac_record::AcCircuitRecord& record, double ratio);

// A gain as the numeric result shows it: dB, plain ratio and phase (degrees), with
// the complex gain the analysis left.
struct ShownGain {
  double db;
  double ratio;
  double phase;
  double re, im;
};
struct Response {
  ShownGain current;  // Ai
  ShownGain voltage;  // Au
};

// The whole analysis of the record at the frequency f typed in its unit, as the
// numeric command runs it: FrequencyRatio = f / ReferenceFrequency, the y-parameters,
// then the current and the voltage gain, each through GainAndPhase and PlainRatio.
Response RespondAt(ac_record::AcCircuitRecord& record, double f);

// A chain of sections between node k and k + 1 of N nodes, the last node the
// reference: each section one of the kinds in turn (resistor, inductor, line,
// transistor stage, capacitor), with a shunt resistor or capacitor at every node,
// and a coupled pair of inductors and a current source when there is room; input
// 1 - N, output N-1 - N, Hz with a reference of 1 kHz.
CircuitBuilder MixedLadder(int nodes);

}  // namespace ac_test
