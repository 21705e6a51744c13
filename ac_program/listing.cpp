// The listing file of the main-menu command List.
#include <string>

#include "ac_program/ac_entry.h"
#include "console/circuit_file.h"
#include "console/listing_text.h"
#include "platform/machine/files/dos_files.h"
#include "base/number_format.h"

namespace ac_program {

namespace {

constexpr int kDoubleRule = 205;
constexpr int kEndRule = 247;
constexpr char kOhm = '\xEA';

// FrequencyUnit counts from 1 and the array from 0, so unit 2 reads UnitLetters[1]. The range test
// keeps any other byte value from reading outside the three letters.
char UnitPrefix(const ac_record::AcCircuitRecord& r) {
  const int unit = r.FrequencyUnit;
  return unit >= 1 && unit <= 3 ? r.UnitLetters[unit - 1] : ' ';
}

}  // namespace

std::string AcEntry::ListingFileName() const {
  std::string name = r_.CircuitFileName.Str();
  if (name.empty()) name = "!.PU";
  // The last letter of a three-letter extension gives way to the counter digit.
  const std::size_t point = name.find('.');
  // With counter digit 3, "AMP.ABC" has its point at 3 and size 7, so the C goes and the result is
  // "AMP.AB3". "!.PU" is too short for the cut and becomes "!.PU3"; a name without a point just
  // gets the digit added.
  if (point != std::string::npos && point + 3 < name.size()) name.erase(point + 3, 1);
  return name + static_cast<char>('0' + listingCounter_ % kListingCounterLimit);
}

// Writes the listing through the ordinary console calls while the screen captures them, then
// converts the captured text and stores it as a file. Returns the file error code.
int AcEntry::WriteListing() {
  const std::string name = ListingFileName();
  const std::string circuitName = r_.CircuitFileName.Str();
  const char oldKind = r_.CurrentKind;
  c_.GotoXY(15, 10);
  const std::string shown = texts_.quoteListingName ? "'" + name + "'" : name;
  c_.Write("> Listing is in file " + shown + " <");

  // Begun after the notice with the file name, which therefore stays out of the listing.
  c_.Screen().BeginCapture();
  std::string title = "List of elements";
  if (!circuitName.empty()) title += " (file " + circuitName + ")";
  title += ";   ref. frequency " + base::FormatFixed(r_.ReferenceFrequency, 7, 3) + UnitPrefix(r_) + "Hz";
  c_.WriteLine(title);
  c_.DrawRule(kDoubleRule);
  c_.WriteLine();
  for (char kind : r_.UsedElements.Str()) {
    // ListKind takes no argument, so the kind is set in the record before the call.
    r_.CurrentKind = kind;
    WriteKindHeader(kind);
    ListKind();
    c_.DrawRule(kDoubleRule);
    c_.WriteLine();
  }
  c_.WriteLine("Input nodes  : " + std::to_string(r_.InputPlus) + " - " + std::to_string(r_.InputMinus) +
               " (Rg =" + base::FormatFixed(r_.SourceResistance, 8, 3) + " k" + kOhm + ")");
  c_.WriteLine("Output nodes : " + std::to_string(r_.OutputPlus) + " - " + std::to_string(r_.OutputMinus) +
               " (Rl =" + base::FormatFixed(r_.LoadResistance, 8, 3) + " k" + kOhm + ")");
  c_.DrawRule(kEndRule);
  c_.WriteLine();
  // The capture ends before the file is written, so an error message further down is not part of
  // it.
  const std::string text = console::CapturedTextToFile(c_.Screen().EndCapture(), console::ZeroCode::Nothing);

  const int error = platform::WriteFileSafely(c_.Machine().Files(), name, text.data(), text.size());
  // Advances even when the write failed, so the next listing tries the next digit.
  listingCounter_ = (listingCounter_ + 1) % kListingCounterLimit;
  r_.CurrentKind = oldKind;
  c_.TextColor(15);
  // The circuit stays as it is; the message waits for a key.
  if (error != platform::file_error::kNone) console::ShowFileError(c_, error, name);
  return error;
}

}  // namespace ac_program
