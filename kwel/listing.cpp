/*
 * Produces the listing by writing it to the console while the screen captures it, so the file
 * receives the lines that the column-header and element-line writers print. ListingFileName
 * derives the file name from the circuit's name and the counter. WriteListing shows that name,
 * captures and converts the text, writes the file and then moves the counter on.
 */
#include "kwel/listing.h"

#include "console/listing_text.h"
#include "kwel/column_header.h"
#include "kwel/element_lines.h"
#include "base/number_format.h"

namespace kwel {

namespace {
constexpr char kDoubleLine = '\xCD';
}

// With counter 3, "TEST.KWL" has its point at index 4, keeps 7 characters and gives "TEST.KW3"; a
// shorter extension stays whole, so "A.K" gives "A.K3". An empty name or one without a point falls
// back to "!.KW3".
std::string ListingFileName(std::string_view circuitFileName, int counter) {
  std::string base = "!.KW";
  const std::size_t point = circuitFileName.find('.');
  if (!circuitFileName.empty() && point != std::string_view::npos) {
    // The name up to the second letter of its extension; the third gives way to the digit.
    base = std::string(circuitFileName.substr(0, point + 3));
  }
  return base + static_cast<char>('0' + counter % ListingCounterLimit);
}

int WriteListing(console::Console& c, platform::FileSystem& files, const kwel_record::CircuitRecord& rec,
                 const std::string& circuitFileName, int& counter) {
  const std::string name = ListingFileName(circuitFileName, counter);
  c.GotoXY(15, 10);
  c.Write("> Listing is in '" + name + "' <");

  // Capture starts after the message about the file name, which therefore stays out of the file.
  c.Screen().BeginCapture();
  std::string title = "List of elements";
  if (!circuitFileName.empty()) title += " (file " + circuitFileName + ")";
  title += ";   ref. node: " + base::FormatInt(rec.ReferenceNode, 0) + ", time unit: " + rec.TimeUnit + "s";
  c.WriteLine(title);
  c.WriteLine(std::string(80, kDoubleLine));
  const std::string used = rec.UsedElements.Str();
  for (char kind : used) {
    WriteColumnHeader(c, rec, kind, HeaderForm::Listing);
    WriteElementLines(c, rec, kind);
    c.WriteLine(std::string(80, kDoubleLine));
  }
  c.WriteLine();
  const std::string text = console::CapturedTextToFile(c.Screen().EndCapture(), console::ZeroCode::Blank);

  const int error = platform::WriteFileSafely(files, name, text.data(), text.size());
  // The counter also moves on when the write failed, so the next attempt uses the next digit.
  counter = (counter + 1) % ListingCounterLimit;
  c.TextColor(15);
  return error;
}

}  // namespace kwel
