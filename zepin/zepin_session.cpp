#include "zepin/zepin_session.h"

#include "ac_program/ac_circuit_file.h"
#include "ac_program/ac_program_descriptions.h"
#include "zepin/locus_points.h"

namespace zepin {

namespace {

console::CircuitFileSettings FileSettings(Session& s) {
  console::CircuitFileSettings f;
  ac_program::SetAcCircuitFile(*s.record, f, s.console);
  // A loaded circuit takes the colours of the adapter in use.
  f.setAdapterColours = [&s] {
    s.console.SetAdapterColours(s.display.Driver(), s.display.Mode(), s.Rec().DrawColour, s.Rec().ColourScreen);
  };
  return f;
}

}  // namespace

Session::Session(platform::Machine& m)
    : machine(m),
      console(m, ac_program::kZepinDescription),
      sets(m),
      record(std::make_unique<ac_record::AcCircuitRecord>()),
      analysis(ac::MakeAnalysis()),
      display(console, sets, record->DrawColour, record->ColourScreen),
      fields(console),
      fileSettings(FileSettings(*this)),
      circuitFile(console, fileSettings, files),
      annotator(display),
      pictures(display, files, record->DrawColour),
      entry(*record, console, fields, circuitFile, files, ac_program::ZepinEntryTexts()),
      locusWorkers(LocusPoints::DefaultWorkers()) {}

}  // namespace zepin
