// What the peer tests require of an exported netlist in ngspice against the table
// of the same circuit, shared by the tests of the examples with and without
// options.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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
// billion, and the input and output admittances the netlist prints too.
void ExpectAcAgreement(const std::string& table, const std::string& netlist, const RawPlot& plot,
                       const std::string& name);

// Yin and Yout of the table (columns 6 to 9, mS) against those of the netlist's
// copies driven by 1 A (1 / v of the pins its second .print names) at ngspice's
// points 0, every, 2 every, ..., to `relative` (one part in a billion unless
// said) of |Y|.
void ExpectAdmittanceAgreement(const std::vector<std::vector<double>>& rows, const std::string& netlist,
                               const RawPlot& plot, std::size_t every, const std::string& name,
                               double relative = 1e-9);

}  // namespace export_test
