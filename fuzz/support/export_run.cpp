/*
 * Writes the input to a scratch folder as F plus its extension, reads it back with the export
 * reader and, once it is accepted, builds the outputs that fit its kind. The text and the reasons
 * are dropped here, so a run can show a crash but not a wrong table.
 */
#include "fuzz/support/export_run.h"

#include <map>
#include <memory>

#include "fuzz/support/scratch_folder.h"
#include "tools/export/ac_netlist.h"
#include "tools/export/ac_table.h"
#include "tools/export/circuit_file.h"
#include "tools/export/scope_table.h"
#include "tools/export/transient_netlist.h"

namespace fuzz {

void ExportAll(const std::string& extension, const std::uint8_t* data, std::size_t size) {
  static std::map<std::string, std::unique_ptr<ScratchFolder>> folders;
  // One folder serves every call with the same extension, and Lay puts the new input there each
  // time.
  auto& folder = folders[extension];
  if (!folder) folder = std::make_unique<ScratchFolder>("export-" + extension);
  const std::string name = "F." + extension;
  const std::map<std::string, FileBytes> files{{name, FileBytes(data, data + size)}};
  folder->Lay(files);
  const std::string path = (folder->Path() / name).string();

  std::string why;
  std::string text;
  const auto read = [&](circuit_export::CircuitFile& file) { return circuit_export::ReadCircuitFile(path, file, why); };
  circuit_export::CircuitFile file;
  if (!read(file)) return;
  if (file.kind == circuit_export::CircuitKind::Transient) {
    text = circuit_export::TransientNetlist(*file.transient, "* F");
    circuit_export::CircuitFile again;
    if (read(again)) circuit_export::ScopeTable(*again.transient, text, why);
    return;
  }
  text = circuit_export::AcNetlist(*file.ac, "* F");
  for (bool locus : {false, true}) {
    circuit_export::CircuitFile again;
    // A failed second read skips this table only; the other one is still tried.
    if (!read(again)) continue;
    if (locus) circuit_export::LocusTable(*again.ac, text, why);
    else circuit_export::SweepTable(*again.ac, text, why);
  }
}

}  // namespace fuzz
