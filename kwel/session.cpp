/*
 * Ties a session together: the shell gets the record's raw bytes plus callbacks that load, check
 * and summarise circuit files. The callbacks hold the session by reference, so it must outlive
 * them, and they work on the same record that the stop dialogue and the engine receive.
 */
#include "kwel/session.h"

#include <cstddef>
#include <cstring>

#include "console/record_field.h"
#include "kwel/circuit_summary.h"
#include "kwel/kwel_description.h"
#include "kwel_record/image_check.h"

namespace kwel {

namespace {

console::CircuitFileSettings FileSettings(Session& s) {
  console::CircuitFileSettings f;
  f.record = reinterpret_cast<std::uint8_t*>(&s.area.record);
  f.recordSize = kwel_record::RecordSize;
  f.extension = "KWE";
  // A load keeps the last result view shown.
  f.keepOnLoad = [&s](std::uint8_t* image) {
    console::CopyFieldInto(s.Rec(), &kwel_record::CircuitRecord::LastDisplay, image);
  };
  f.markLoaded = [&s] { s.Rec().CurrentKind = 'a'; };
  // The chooser's last answer is the record's last-key byte.
  f.mirrorState = [&s](const console::FileState& state) { s.Rec().LastKey = state.lastAnswer; };
  f.usedElements = [&s] { return s.Rec().UsedElements.Str(); };
  f.check = [](const std::uint8_t* image, std::size_t size, std::string& why) {
    // The size test must come first, because the copy below reads RecordSize bytes whatever the
    // image holds.
    if (size != kwel_record::RecordSize) {
      why = "not a circuit image";
      return false;
    }
    kwel_record::CircuitRecord candidate;
    std::memcpy(&candidate, image, kwel_record::RecordSize);
    return kwel_record::CheckKwelImage(candidate, why);
  };
  f.showSummary = [&s] { ShowCircuitSummary(s); };
  return f;
}

}  // namespace

// Members are built in declaration order, so stopDialogue exists before the engine that takes it.
Session::Session(platform::Machine& m)
    : shell::Shell(m, kKwelDescription, {area.record.DrawColour, area.record.ColourScreen},
                   [this] { return FileSettings(*this); }),
      stopDialogue(console, display, area.record),
      engine(area.record, nodeMap, stopDialogue) {}

}  // namespace kwel
