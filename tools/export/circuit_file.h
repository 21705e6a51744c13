// A circuit file read for export: its kind from the name's extension (.KWE for the
// transient program, .PUX for the frequency-domain ones), its bytes, and the check
// the programs run before a loaded image replaces their circuit.  Unlike the
// programs, which lay a short file over the circuit they hold, an export has no
// circuit to fall back on: a file of any other length is refused.
#pragma once

#include <memory>
#include <string>

#include "ac_record/circuit_record.h"
#include "kwel_record/circuit_record.h"

namespace circuit_export {

enum class CircuitKind { Transient, FrequencyDomain };

struct CircuitFile {
  CircuitKind kind = CircuitKind::Transient;
  std::unique_ptr<kwel_record::CircuitRecord> transient;  // set for CircuitKind::Transient
  std::unique_ptr<ac_record::AcCircuitRecord> ac;         // set for CircuitKind::FrequencyDomain
};

// Reads and checks the file.  On failure returns false with `why` a short reason
// (without the file name), such as "not a circuit file (the name must end in .KWE
// or .PUX)" or "truncated: 5000 of 10752 bytes".
bool ReadCircuitFile(const std::string& path, CircuitFile& file, std::string& why);

// The name's last path component without its extension, for titles.
std::string BaseName(const std::string& path);

}  // namespace circuit_export
