#include "kwel/edit_kind.h"

#include "kwel/column_header.h"
#include "kwel/element_entry.h"
#include "kwel/kind_names.h"
#include "kwel/session.h"
#include "kwel_record/typed_values.h"

namespace kwel {

void EditKind(Session& s, int& first, int& last) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  const char kind = r.CurrentKind;
  if (first == 0) {
    const bool pairsNeeded = kind == 'L' && r.UsedElements.Str().find('M') != std::string::npos;
    c.Write("Number " + std::string(KindPlural(kind)) + " : ");
    const int count =
        s.fields.ReadSmallInt(pairsNeeded ? 1 : 0, kwel_record::ListSize, "Number of " + std::string(KindPlural(kind)));
    kwel_record::ElementCount(r, kind) = static_cast<std::uint8_t>(count);
    last = count;
    c.WriteLine();
    first = 1;
    WriteColumnHeader(c, r, kind, HeaderForm::Screen);
  }
  r.LastIndex = static_cast<std::uint8_t>(last);
  for (int i = first; i <= last; ++i) {
    EnterElement(s, i);
    c.WriteLine();
  }
  kwel_record::RecomputeSourceFlags(r);
}

}  // namespace kwel
