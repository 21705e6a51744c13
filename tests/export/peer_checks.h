// What the peer tests require of an exported netlist in ngspice against the table
// of the same circuit, shared by the tests of the examples with and without
// options.
#pragma once

#include <string>

#include "tests/export/ngspice_run.h"

namespace export_test {

// A scope table and ngspice's run of the transient netlist: each point within 1 %
// of the swing of the table's values from the point before to the point after (a
// source's edge on a time point may come one point apart in the two simulators),
// points at a jump of more than half the swing left out.
void ExpectTransientAgreement(const std::string& table, const std::string& netlist, const RawPlot& plot,
                              const std::string& name);

// A gain-graph table and ngspice's run of the AC netlist: at each of the table's
// 511 frequencies the voltage gain and the input admittance to one part in a
// billion.
void ExpectAcAgreement(const std::string& table, const std::string& netlist, const RawPlot& plot,
                       const std::string& name);

}  // namespace export_test
