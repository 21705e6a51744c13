// Circuits typed into the programs' own dialogues and saved come back byte for
// byte: circuit2spice's netlist of the saved file, read by spice2circuit's
// ImportNetlist, gives the very file (with the scope window or band the netlist
// was written for laid over it, as circuit2spice lays it).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "ac_record/circuit_record.h"
#include "kwel/kwel_program.h"
#include "kwel_record/circuit_record.h"
#include "puxan/puxan_program.h"
#include "tests/import/byte_fields.h"
#include "tests/import/typed_circuits.h"
#include "tests/support/program_session.h"
#include "tools/export/ac_netlist.h"
#include "tools/export/scope_table.h"
#include "tools/export/transient_netlist.h"
#include "tools/export/typed_band.h"
#include "tools/import/import_netlist.h"

namespace {

using import_test::DifferingFields;

constexpr int kCircuits = 40;

// The one byte a netlist cannot give back: the kind dialogue's "no inductor chosen
// yet" flag (the byte is NotConverged during a run) stays 1 when m was typed before
// L, which brings L in; the kinds in use read the same either way.
const std::vector<std::string> kKindDialogueFlag = {"NotConverged"};

class TypedKwel : public ::testing::TestWithParam<int> {};

TEST_P(TypedKwel, ComesBackByteForByte) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()));
  test_support::ProgramSession<kwel::KwelProgram> s("import_test_");
  const std::string keys = import_test::TypedKwelCircuit(rng, "TYPED");
  s.Run(keys);
  const std::string saved = s.ReadFile("TYPED.KWE");
  ASSERT_EQ(saved.size(), sizeof(kwel_record::CircuitRecord)) << keys;
  kwel_record::CircuitRecord rec;
  std::memcpy(&rec, saved.data(), sizeof rec);
  ASSERT_TRUE(circuit_export::SetScopeWindow(rec, 0.0, 51.0));
  const std::string netlist = circuit_export::TransientNetlist(rec, "* typed");
  const circuit_import::ImportResult got = circuit_import::ImportNetlist(netlist);
  ASSERT_TRUE(got.ok) << "line " << got.refusal.line << ": " << got.refusal.reason << "\n" << keys << "\n" << netlist;
  ASSERT_EQ(got.image.size(), sizeof rec);
  EXPECT_EQ("", DifferingFields(import_test::kKwelFields, reinterpret_cast<const char*>(&rec), got.image.data(),
                                sizeof rec, kKindDialogueFlag))
      << keys << "\n" << netlist;
}

INSTANTIATE_TEST_SUITE_P(Random, TypedKwel, ::testing::Range(1, kCircuits + 1));

class TypedAc : public ::testing::TestWithParam<int> {};

TEST_P(TypedAc, ComesBackByteForByte) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()));
  test_support::ProgramSession<puxan::PuxanProgram> s("import_test_");
  const std::string keys = import_test::TypedAcCircuit(rng, "TYPED");
  s.Run(keys);
  const std::string saved = s.ReadFile("TYPED.PUX");
  ASSERT_EQ(saved.size(), sizeof(ac_record::AcCircuitRecord)) << keys;
  ac_record::AcCircuitRecord rec;
  std::memcpy(&rec, saved.data(), sizeof rec);
  circuit_export::SetTypedBand(rec, 0.1, 10.0);
  const std::string netlist = circuit_export::AcNetlist(rec, "* typed");
  circuit_import::ImportOptions options;
  options.fileName = "TYPED.PUX";
  const circuit_import::ImportResult got = circuit_import::ImportNetlist(netlist, options);
  ASSERT_TRUE(got.ok) << "line " << got.refusal.line << ": " << got.refusal.reason << "\n" << keys << "\n" << netlist;
  ASSERT_EQ(got.image.size(), sizeof rec);
  EXPECT_GE(netlist.size(), 500u);
  EXPECT_EQ("", DifferingFields(import_test::kAcFields, reinterpret_cast<const char*>(&rec), got.image.data(),
                                sizeof rec))
      << keys << "\n" << netlist;
}

INSTANTIATE_TEST_SUITE_P(Random, TypedAc, ::testing::Range(1, kCircuits + 1));

}  // namespace
