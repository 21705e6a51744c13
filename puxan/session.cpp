/*
 * Builds the session in the order its parts need: the record first, then the shell that refers to
 * its colour bytes, then the entry that uses both.
 */
#include "puxan/session.h"

#include "ac_program/ac_circuit_file.h"
#include "ac_program/ac_program_descriptions.h"

namespace puxan {

namespace {

// Runs inside the Shell constructor, when the record and console exist but the entry and the
// analysis do not, so it may use only the former.
console::CircuitFileSettings FileSettings(Session& s) {
  console::CircuitFileSettings f;
  ac_program::SetAcCircuitFile(s.record, f, s.console);
  return f;
}

}  // namespace

Session::Session(platform::Machine& m)
    : shell::Shell(m, ac_program::kPuxanDescription, {record.DrawColour, record.ColourScreen},
                   [this] { return FileSettings(*this); }),
      entry(record, console, fields, circuitFile, files, ac_program::PuxanEntryTexts()) {}

}  // namespace puxan
