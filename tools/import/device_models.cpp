/*
 * Compares an element's .model card with the fixed constants of the program's devices. FindModel
 * fetches the model or refuses the element; the check then warns of each value that differs and
 * hands the remaining parameters to WarnOthers. A difference costs only a warning and the check
 * still returns true, while false means that the model name is missing, unknown or of the wrong
 * type.
 */
#include "tools/import/device_models.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/import/spice_number.h"

namespace circuit_import {

namespace {

constexpr double kBoltzmannOverCharge = 8.617333262e-5;  // V/K

std::string Shown(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The tolerance is 0.1 % of b, so the program's value belongs in second place.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-3 * std::fabs(b); }

// The model named by the element's first word after its nodes, of one of `types`.
const Model* FindModel(Context& c, const Element& e, std::initializer_list<const char*> types) {
  if (e.rest.empty()) {
    c.Refuse(e.line, e.name + ": the model name is missing");
    return nullptr;
  }
  const auto found = c.netlist.models.find(e.rest[0]);
  if (found == c.netlist.models.end()) {
    c.Refuse(e.line, e.name + ": no .model " + e.rest[0]);
    return nullptr;
  }
  // The pointer returned leads into the netlist's own models and holds only while they are left
  // unchanged.
  for (const char* type : types) {
    if (found->second.type == type) return &found->second;
  }
  c.Refuse(e.line, e.name + ": the model " + e.rest[0] + " is of type " + found->second.type +
                       ", a device the programs do not have here");
  return nullptr;
}

double Param(const Model& m, const char* name, double otherwise) {
  const auto found = m.params.find(name);
  double v = 0.0;
  // The default stands in both for an absent parameter and for one whose text SpiceNumber cannot
  // read.
  return found != m.params.end() && SpiceNumber(found->second, v) ? v : otherwise;
}

void WarnOthers(Context& c, const Element& e, const Model& m, std::initializer_list<const char*> kept,
                const std::string& why) {
  for (const auto& [name, value] : m.params) {
    bool isKept = false;
    for (const char* k : kept) isKept = isKept || name == k;
    if (!isKept) c.Warn(e.line, e.name + ": model parameter " + name + "=" + value + " not kept (" + why + ")");
  }
}

}  // namespace

double ThermalVoltage(const Context& c) {
  double celsius = 27.0;
  const Card* temp = c.Command(".temp");
  if (temp != nullptr && temp->tokens.size() > 1) SpiceNumber(temp->tokens[1], celsius);
  // At 27 degrees this is 8.617e-5 * 300.15 = 25.86 mV.
  return kBoltzmannOverCharge * (celsius + 273.15);
}

bool CheckDiodeModel(Context& c, const Element& e) {
  const Model* m = FindModel(c, e, {"d"});
  if (m == nullptr) return false;
  const double is = Param(*m, "is", 1e-14);
  const double n = Param(*m, "n", 1.0);
  if (!Near(is, 1e-9)) c.Warn(e.line, e.name + ": IS=" + Shown(is) + " not kept (the program's diode has IS = 1 nA)");
  // The program fixes only the product N VT, so the temperature counts as much as N: at 27 degrees
  // N = 1 gives 25.86 mV and a warning, while N = 1.5465 gives 40 mV and passes.
  const double nvt = n * ThermalVoltage(c);
  if (!Near(nvt, 0.04)) {
    c.Warn(e.line, e.name + ": N=" + Shown(n) + " not kept (the program's diode has N VT = 40 mV, here " +
                       Shown(nvt * 1000.0) + " mV)");
  }
  WarnOthers(c, e, *m, {"is", "n"}, "the program's diode has IS and N alone");
  return true;
}

bool BipolarType(Context& c, const Element& e, char& type) {
  const Model* m = FindModel(c, e, {"npn", "pnp"});
  if (m == nullptr) return false;
  type = m->type == "npn" ? '1' : '2';
  const struct {
    const char* name;
    double spice;    // SPICE's default
    double program;  // the program's value
  } laws[] = {{"is", 1e-16, 1e-13}, {"bf", 100.0, 1000.0}, {"br", 1.0, 0.3}};
  // A parameter the card leaves out is compared at SPICE's default: a model without BF counts as
  // 100 against 1000 and is warned about.
  for (const auto& law : laws) {
    const double v = Param(*m, law.name, law.spice);
    if (!Near(v, law.program)) {
      c.Warn(e.line, e.name + ": " + law.name + "=" + Shown(v) + " not kept (the program's transistor has " +
                         Shown(law.program) + ")");
    }
  }
  const double vt = ThermalVoltage(c);
  // Even without .temp this warns, since 25.86 mV is 0.14 mV from 26 mV and the tolerance is 0.026
  // mV.
  if (!Near(vt, 0.026)) {
    c.Warn(e.line, e.name + ": the temperature's VT = " + Shown(vt * 1000.0) +
                       " mV not kept (the program's transistor works at 26 mV)");
  }
  WarnOthers(c, e, *m, {"is", "bf", "br"}, "the program's transistor has IS, BF and BR alone");
  return true;
}

bool MosfetType(Context& c, const Element& e, char& type) {
  const Model* m = FindModel(c, e, {"nmos", "pmos"});
  if (m == nullptr) return false;
  const double vto = Param(*m, "vto", 0.0);
  const bool p = m->type == "pmos";
  const bool depletion = p ? vto > 0.0 : vto < 0.0;
  // P adds 1 and depletion adds 2 to '3': a pmos with VTO = 1 gives '3' + 1 + 2 = '6'. VTO = 0
  // counts as enhancement for both polarities.
  type = static_cast<char>('3' + (p ? 1 : 0) + (depletion ? 2 : 0));
  // Nothing is listed as kept, so VTO is reported too: only its sign went into the type.
  WarnOthers(c, e, *m, {}, "the program's MOSFET has its own square law, threshold 1 V or -0.5 V");
  return true;
}

}  // namespace circuit_import
