// What the entry dialogue stores for the values typed in: each element's values
// converted into the form the engine uses (conductances, kOhm, angular rates), the
// kind choice with its bookkeeping, the time unit, and the voltage-source flags
// and default step recomputed after every edit.  The dialogue reads the fields
// and hands them over here; so does every other way a circuit is made from typed
// values, so that both store the same bytes.
#pragma once

#include <string>
#include <string_view>

#include "kwel_record/circuit_record.h"
#include "kwel_record/element_kinds.h"

namespace kwel_record {

// E R C L M O T I D: the letters of kKwelKinds.
inline constexpr std::string_view KindLetters(kKwelKindLetterArray.data(), kKwelKindLetterArray.size());
static_assert(KindLetters.front() == 'E', "the kind dialogue takes E first, unasked");

// What the program puts into its record at start-up, before a circuit is typed or
// loaded: the kind lists with E alone, the allowed kinds, the go-on keys, no
// nonlinear kinds, and the first display and graph states.
void SetStartUpValues(CircuitRecord& rec);

// The start of the kind dialogue: E is the first kind, no inductor chosen yet.
void BeginKindChoice(CircuitRecord& rec);
// One key of the kind dialogue.  Returns the letters taken, in order ("LM" when M
// brings L in first), empty when the key is no kind, not allowed or already used.
std::string TakeKind(CircuitRecord& rec, char key);
// The end of the kind dialogue: KindCount, and M moved right behind L.
void EndKindChoice(CircuitRecord& rec);

// The time unit by the digit of its question: '1' ns, '2' µs, '3' ms, with the
// capacitance and inductance prefixes that follow it.
void SetTimeUnit(CircuitRecord& rec, char digit);

// Element k's values as typed; the nodes are stored by the caller.
void StoreResistor(CircuitRecord& rec, int k, double kiloOhm);
void StoreCapacitor(CircuitRecord& rec, int k, double capacitance);
void StoreInductor(CircuitRecord& rec, int k, double inductance, double seriesOhm);
// The coupled inductors' numbers must be stored first: M follows from their L.
void StoreCoupling(CircuitRecord& rec, int k, double percent);
void StoreOpAmp(CircuitRecord& rec, int k, double upper, double lower);
// The type digit '1'..'6' and the starting iterates of the type.
void StoreTransistor(CircuitRecord& rec, int k, char typeDigit);
void StoreVccs(CircuitRecord& rec, int k, double milliampsPerVolt);
void StoreDiode(CircuitRecord& rec, int k);

// A voltage source's line as typed: the waveform digit '1'..'9', the amplitude
// (V), Ri (Ohm), the delay (time units), for '4'..'9' the period or length (time
// units) and for '9' the carrier (MHz).
struct TypedSource {
  char type = '2';
  double amplitude = 1.0;
  double ohm = 1.0;
  double delay = 0.0;
  double span = 0.0;
  double megahertz = 0.0;
};
void StoreSource(CircuitRecord& rec, int k, const TypedSource& typed);

// The radio-pulse and time-dependent flags and the default integration step: a
// twentieth of the shortest period, pulse length or carrier value of the periodic
// and pulse sources, 0 when there is none.
void RecomputeSourceFlags(CircuitRecord& rec);

}  // namespace kwel_record
