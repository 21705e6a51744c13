// A netlist of any bytes through spice2circuit's reader.  What it gives must be
// either a circuit image the programs' load check takes or a refusal naming a line
// of the netlist; warnings name lines of it too.  The first byte picks how the
// target is chosen: from the netlist, KWEL, or PUXAN/ZEPIN with ports given.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "ac_record/image_check.h"
#include "kwel_record/image_check.h"
#include "tools/import/import_netlist.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  circuit_import::ImportOptions options;
  switch (data[0] % 3) {
    case 1:
      options.target = circuit_import::Target::Transient;
      break;
    case 2:
      options.target = circuit_import::Target::FrequencyDomain;
      options.inputPlus = "n1";
      options.inputMinus = "0";
      options.outputPlus = "n2";
      options.outputMinus = "0";
      options.sourceOhm = 50.0;
      options.loadOhm = 1000.0;
      break;
    default:
      break;
  }
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  int lines = 1;
  for (char c : text) lines += c == '\n';
  const circuit_import::ImportResult result = circuit_import::ImportNetlist(text, options);
  if (!result.ok) {
    Require(result.refusal.line >= 1 && result.refusal.line <= lines);
    Require(!result.refusal.reason.empty());
    Require(result.image.empty());
    return 0;
  }
  for (const circuit_import::Warning& w : result.warnings) Require(w.line >= 1 && w.line <= lines);
  std::string why;
  if (result.target == circuit_import::Target::Transient) {
    Require(result.image.size() == sizeof(kwel_record::CircuitRecord));
    kwel_record::CircuitRecord r;
    std::memcpy(&r, result.image.data(), sizeof r);
    Require(kwel_record::CheckKwelImage(r, why));
  } else {
    Require(result.image.size() == sizeof(ac_record::AcCircuitRecord));
    ac_record::AcCircuitRecord r;
    std::memcpy(&r, result.image.data(), sizeof r);
    Require(ac_record::CheckAcImage(r, why));
  }
  return 0;
}
