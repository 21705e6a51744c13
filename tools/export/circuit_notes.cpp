/*
 * Builds the text of the "*@" comment lines from a circuit record, which it only reads. Both
 * public functions first write one line for the whole circuit and then lines for single elements,
 * counted from 1 up to the number in use. Numeric values go through the Key helpers, which put a
 * space before the key, so a line grows by plain concatenation.
 */
#include "tools/export/circuit_notes.h"

#include "tools/export/number_text.h"

namespace circuit_export {

namespace {

// Callers cast each record field to int or double, and the cast picks the overload: an int prints
// as plain digits, a double goes through Num.
std::string Key(const std::string& key, double value) { return " " + key + "=" + Num(value); }
std::string Key(const std::string& key, int value) { return " " + key + "=" + std::to_string(value); }

}  // namespace

std::string TransientNotes(const kwel_record::CircuitRecord& r) {
  // Any letter other than 'n' or 'm' is written as us.
  const char* unit = r.TimeUnit == 'n' ? "ns" : r.TimeUnit == 'm' ? "ms" : "us";
  std::string out = "*@ kwel" + Key("nodes", static_cast<int>(r.NodeCount)) +
                    Key("ground", static_cast<int>(r.ReferenceNode)) + " time=" + unit +
                    " used=" + r.UsedElements.Str() + Key("scope1", static_cast<int>(r.ScopeNode1)) +
                    Key("scope2", static_cast<int>(r.ScopeNode2)) + Key("from", static_cast<double>(r.ScopeStart)) +
                    Key("to", static_cast<double>(r.ScopeEnd)) + Key("step", static_cast<double>(r.IntegrationStep)) +
                    "\n";
  for (int k = 1; k <= kwel_record::ElementsInUse(r, 'E'); ++k) {
    const char type = r.SourceType(k);
    // Types outside '4' to '9' get no line, but the numbering does not close up: if only the
    // second of three sources qualifies, its line is e2.
    if (type < '4' || type > '9') continue;
    // The period or length as typed and the rate the entry derived from it (the
    // radio pulse keeps its length only as the rate 1 / length).
    const double span = type == '9' ? 1.0 / static_cast<double>(r.SourceRate(k)) : static_cast<double>(r.SourceCarrier(k));
    // For type '9' a stored rate of 0.5 gives a span of 1 / 0.5 = 2; for the other types the span
    // is the stored SourceCarrier.
    out += "*@ e" + std::to_string(k) + Key("span", span) + Key("rate", static_cast<double>(r.SourceRate(k))) + "\n";
  }
  for (int k = 1; k <= kwel_record::ElementsInUse(r, 'M'); ++k) {
    out += "*@ m" + std::to_string(k) + Key("percent", static_cast<double>(r.CouplingPercent(k))) + "\n";
  }
  return out;
}

std::string AcNotes(const ac_record::AcCircuitRecord& r, const std::string& instance, const std::string& drive,
                    const std::string& source, const std::string& load) {
  // 1 is Hz and 2 is kHz; any other value is written as MHz.
  const char* unit = r.FrequencyUnit == 1 ? "Hz" : r.FrequencyUnit == 2 ? "kHz" : "MHz";
  std::string out = "*@ puxan" + Key("nodes", static_cast<int>(r.NodeCount)) +
                    Key("inplus", static_cast<int>(r.InputPlus)) + Key("inminus", static_cast<int>(r.InputMinus)) +
                    Key("outplus", static_cast<int>(r.OutputPlus)) + Key("outminus", static_cast<int>(r.OutputMinus)) +
                    " unit=" + unit + Key("reference", static_cast<double>(r.ReferenceFrequency)) +
                    " used=" + r.UsedElements.Str() + " instance=" + instance + " drive=" + drive + " rg=" + source + " rl=" + load +
                    Key("from", static_cast<double>(r.BandStart)) + Key("to", static_cast<double>(r.BandEnd));
  // The measurement frequency is written once for the circuit, and only if at least one transistor
  // in use has type 4. It has to be added before the newline that ends the circuit's line.
  bool typed = false;
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'T'); ++i) typed = typed || r.TransistorType(i) == 4;
  if (typed) out += Key("measured", static_cast<double>(r.MeasurementFrequency));
  out += "\n";
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'T'); ++i) {
    out += "*@ t" + std::to_string(i) + Key("type", static_cast<int>(r.TransistorType(i))) + "\n";
  }
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'M'); ++i) {
    out += "*@ m" + std::to_string(i) + Key("selfa", static_cast<double>(r.MutualSelfA(i))) +
           Key("selfb", static_cast<double>(r.MutualSelfB(i))) +
           Key("coupling", static_cast<double>(r.MutualCoupling(i))) + "\n";
  }
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'V'); ++i) {
    out += "*@ v" + std::to_string(i) + Key("length", static_cast<double>(r.LineLength(i))) +
           Key("attenuation", static_cast<double>(r.LineAttenuation(i))) + "\n";
  }
  return out;
}

}  // namespace circuit_export
