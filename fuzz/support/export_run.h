// The body of the export targets: the input's bytes as a circuit file, read and
// checked as both export tools read it, then every output the tools make of it —
// circuit2spice's netlist and circuit2csv's tables (the scope table of a .KWE; the
// gain sweep and the admittance locus of a .PUX) — each from a fresh copy of the
// record, as each run of a tool has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

void ExportAll(const std::string& extension, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
