#include "puxan/session.h"

#include "ac_program/ac_circuit_file.h"
#include "ac_program/ac_program_descriptions.h"

namespace puxan {

namespace {

console::CircuitFileSettings FileSettings(Session& s) {
  console::CircuitFileSettings f;
  ac_program::SetAcCircuitFile(s.record, f, s.console);
  // A loaded circuit takes the colours of the adapter in use.
  f.setAdapterColours = [&s] {
    s.console.SetAdapterColours(s.display.Driver(), s.display.Mode(), s.record.DrawColour, s.record.ColourScreen);
  };
  return f;
}

}  // namespace

Session::Session(platform::Machine& m)
    : machine(m),
      console(m, ac_program::kPuxanDescription),
      sets(m),
      display(console, sets, record.DrawColour, record.ColourScreen),
      fields(console),
      fileSettings(FileSettings(*this)),
      circuitFile(console, fileSettings, files),
      entry(record, console, fields, circuitFile, files, ac_program::PuxanEntryTexts()),
      annotator(display),
      pictures(display, files, record.DrawColour) {}

}  // namespace puxan
