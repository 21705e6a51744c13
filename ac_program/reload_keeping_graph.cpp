/*
 * Loads another circuit into the record while the chosen fields keep their old bytes. The fields
 * are packed one after another into a local buffer before the load and copied back from it
 * afterwards. Both loops must skip the same fields, or the later ones would get wrong bytes.
 */
#include "ac_program/reload_keeping_graph.h"

#include <cstdint>
#include <cstring>

namespace ac_program {

bool ReloadKeepingGraph(console::Console& console, console::CircuitFile& circuitFile,
                        console::CircuitFileSettings& settings, ac_record::AcCircuitRecord& record, const KeptFields& kept) {
  console.ClrScr();
  std::uint8_t* image = ac_record::ImageBytes(record);
  std::array<std::uint8_t, ac_record::kRecordSize> saved{};
  std::size_t used = 0;
  for (std::size_t i = 0; i < kept.count && i < kept.fields.size(); ++i) {
    const KeptField& f = kept.fields[i];
    if (f.offset + f.size > sizeof(ac_record::AcCircuitRecord) || used + f.size > saved.size()) continue;
    std::memcpy(saved.data() + used, image + f.offset, f.size);
    used += f.size;
  }
  settings.inChangeFile = true;
  const bool loaded = circuitFile.LoadCircuit() == console::LoadResult::Loaded;
  settings.inChangeFile = false;
  // Set before the copy back, so a kept LastMode would win over it.
  record.LastMode = 'Z';
  used = 0;
  for (std::size_t i = 0; i < kept.count && i < kept.fields.size(); ++i) {
    const KeptField& f = kept.fields[i];
    if (f.offset + f.size > sizeof(ac_record::AcCircuitRecord) || used + f.size > saved.size()) continue;
    std::memcpy(image + f.offset, saved.data() + used, f.size);
    used += f.size;
  }
  // Comes after the copy back, so these two values hold even if their fields were kept.
  if (!loaded) {
    record.CurrentKind = 'A';
    record.NoFileFlag = 0;
  }
  return loaded;
}

}  // namespace ac_program
