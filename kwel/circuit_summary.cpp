/*
 * Prints the circuit's summary from the record and rebuilds the session's node map on the way.
 */
#include "kwel/circuit_summary.h"

#include "kwel/session.h"
#include "base/number_format.h"

namespace kwel {

void ShowCircuitSummary(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  using base::FormatInt;
  c.WriteLine("Number of nodes: " + FormatInt(r.NodeCount, 0) + ", ref. node : " + FormatInt(r.ReferenceNode, 0));
  kwel_record::RebuildNodeMap(r, s.nodeMap);
  // ElementOrder counts from 1, and kinds appear in its order; a kind R with 12 elements gives "
  // R...12".
  for (int k = 1; k <= r.KindCount; ++k) {
    const char kind = r.ElementOrder(k);
    c.WriteLine("  " + std::string(1, kind) + "..." + FormatInt(kwel_record::ElementCount(r, kind), 0));
  }
  c.Write(std::string("Time unit: ") + r.TimeUnit + "s");
  r.GraphState = 'Z';
}

}  // namespace kwel
