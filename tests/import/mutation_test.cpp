// Netlists mutated at random (deterministically) never crash or hang the importer
// (run it under the sanitizer build), and whatever it makes of them is either a
// circuit image the programs' load check takes or a refusal that names a line of
// the netlist and a reason.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ac_record/image_check.h"
#include "kwel_record/image_check.h"
#include "tests/export/tool_run.h"
#include "tools/export/ac_netlist.h"
#include "tools/export/transient_netlist.h"
#include "tools/import/import_netlist.h"

namespace {

namespace fs = std::filesystem;

// A multiple of four, so the k % 4 switch in the test gives each seed 150 mutants as transient,
// 150 as frequency domain and 300 with the target left open.
constexpr int kMutantsPerNetlist = 600;

// The netlists mutated: the hand-written ones and circuit2spice's of every example.
std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const auto& entry : fs::directory_iterator(NETLISTS_DIR)) seeds.push_back(export_test::ReadText(entry.path()));
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = export_test::ReadText(entry.path());
    // The size is compared before the memcpy because the bytes are copied straight over the
    // record. A file of another length or extension adds no seed.
    if (entry.path().extension() == ".KWE" && bytes.size() == sizeof(kwel_record::CircuitRecord)) {
      kwel_record::CircuitRecord r;
      std::memcpy(&r, bytes.data(), sizeof r);
      seeds.push_back(circuit_export::TransientNetlist(r, "* seed"));
    } else if (entry.path().extension() == ".PUX" && bytes.size() == sizeof(ac_record::AcCircuitRecord)) {
      ac_record::AcCircuitRecord r;
      std::memcpy(&r, bytes.data(), sizeof r);
      seeds.push_back(circuit_export::AcNetlist(r, "* seed"));
    }
  }
  return seeds;
}

// The result has at least one element, so callers may index it with pick(lines.size()). Empty text
// gives one empty line, and "a\nb\n" gives "a", "b" and a last empty line: there at equals
// text.size(), which substr still accepts.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

// The inverse of Lines: newlines go between elements and none after the last, so splitting and
// joining alone leave the text unchanged. An empty list, left when the only line was erased, gives
// empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// Replacements for one blank-separated word: numbers at the edge of double's range or below its
// normal one, broken numbers, stray punctuation and node names.
const char* const kWords[] = {"0", "-1", "1e308", "1e-320", "999999999999", "nan", "inf", "1meg", "-0", "1e", ".",
                              "{x}", "(", ")", "=", "n51", "gnd", "params:", "1e-300", "-1e30"};
// Whole lines to insert. Several are wrong only in their context, such as a .subckt without its
// .ends or a continuation that lands on the first line.
const char* const kCards[] = {".subckt a b", ".ends", "x1 1 2 a", "+ 1", "*@ kwel ground=99 nodes=0 from=1 to=0",
                              "*@ puxan inplus=0 unit=ghz instance=x", "k1 l1 l2 1", "b1 1 0 v = time > 0 ? 1 : 0",
                              ".tran 0 0", ".ac dec 0 0 0", ".subckt opamp1 p m o c", "x2 1 2 3 opamp1",
                              "*@ e1 span=0 rate=-1", "*@ m1 percent=100", "v9 9 0 pulse(0 1 0 0 0 1 2)",
                              ".model q npn(is=-1)", "q9 1 2 3 q", "t9 1 0 2 0 z0=0 td=0", "l9 1 0 -1",
                              ".include x", "x3 1 1 1 1 opamp1 vmax=1 vmin=2"};

std::string Mutated(std::string text, std::mt19937& rng) {
  // An index from 0 to n - 1. Zero is handled apart because n - 1 would wrap round to the largest
  // size_t.
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const int mutations = 1 + static_cast<int>(pick(3));
  for (int m = 0; m < mutations; ++m) {
    std::vector<std::string> lines = Lines(text);
    // The end position is included, so text can be inserted after the last character. The cases
    // that erase or overwrite a character must therefore check at < text.size() first.
    const std::size_t at = pick(text.size() + 1);
    switch (pick(9)) {
      case 0:
        if (at < text.size()) text.erase(at, 1);
        break;
      // 39 is the number of characters in the literal; a larger bound would also pick its
      // terminating NUL. The newline among them splits a line in two.
      case 1: text.insert(at, 1, "0123456789abcdeklmnrtvx(){}=+-*.,;$ \n\t@"[pick(39)]); break;
      case 2:
        if (at < text.size()) text[at] = static_cast<char>(pick(256));
        break;
      case 3: {
        const std::size_t i = pick(lines.size());
        lines.insert(lines.begin() + static_cast<long>(i), lines[i]);
        text = Joined(lines);
        break;
      }
      case 4:
        lines.erase(lines.begin() + static_cast<long>(pick(lines.size())));
        text = Joined(lines);
        break;
      case 5: {
        // A word of a line replaced.
        std::string& line = lines[pick(lines.size())];
        // With "R1 1 2 1k" and a start at column 3, the blank found is at 4 and the next at 6, so
        // the one character "2" is replaced. When no blank follows the start, the line stays as it
        // is.
        const std::size_t blank = line.find(' ', pick(line.size() + 1));
        if (blank != std::string::npos) {
          const std::size_t end = line.find(' ', blank + 1);
          line.replace(blank + 1, end == std::string::npos ? std::string::npos : end - blank - 1,
                       kWords[pick(std::size(kWords))]);
        }
        text = Joined(lines);
        break;
      }
      case 6: std::swap(lines[pick(lines.size())], lines[pick(lines.size())]), text = Joined(lines); break;
      case 7: text.resize(at); break;
      default:
        lines.insert(lines.begin() + static_cast<long>(pick(lines.size() + 1)), kCards[pick(std::size(kCards))]);
        text = Joined(lines);
        break;
    }
  }
  return text;
}

TEST(MutatedNetlists, AreReadOrRefusedWithALine) {
  // One generator with a fixed seed serves all the netlists in turn, so a change to the mutant
  // count or to Mutated's draws also changes the mutants that follow.
  std::mt19937 rng(2026);
  int read = 0;
  int refused = 0;
  for (const std::string& seed : Seeds()) {
    for (int k = 0; k < kMutantsPerNetlist; ++k) {
      const std::string text = Mutated(seed, rng);
      circuit_import::ImportOptions options;
      // Remainders 0 and 3 keep the default options, so the importer has to find the target
      // itself. The port names are fixed, whether or not the mutant still has such nodes.
      switch (k % 4) {
        case 1: options.target = circuit_import::Target::Transient; break;
        case 2:
          options.target = circuit_import::Target::FrequencyDomain;
          options.inputPlus = "n1";
          options.inputMinus = "0";
          options.outputPlus = "n2";
          options.outputMinus = "0";
          options.sourceOhm = 50.0;
          options.loadOhm = 1000.0;
          break;
        default: break;
      }
      const circuit_import::ImportResult result = circuit_import::ImportNetlist(text, options);
      // Counted on the mutated text, since a mutation may add or remove lines. Refusals and
      // warnings count from 1, so this is also the highest line they may name.
      const int lines = static_cast<int>(Lines(text).size());
      if (!result.ok) {
        ++refused;
        EXPECT_GE(result.refusal.line, 1) << text;
        EXPECT_LE(result.refusal.line, lines) << result.refusal.reason << "\n" << text;
        EXPECT_FALSE(result.refusal.reason.empty()) << text;
        EXPECT_TRUE(result.image.empty());
        continue;
      }
      ++read;
      std::string why;
      // The result's target decides which record to check, because the options may have left it
      // open. The size is asserted before each memcpy for the same reason as in Seeds.
      if (result.target == circuit_import::Target::Transient) {
        ASSERT_EQ(result.image.size(), sizeof(kwel_record::CircuitRecord));
        kwel_record::CircuitRecord r;
        std::memcpy(&r, result.image.data(), sizeof r);
        EXPECT_TRUE(kwel_record::CheckKwelImage(r, why)) << why << "\n" << text;
      } else {
        ASSERT_EQ(result.image.size(), sizeof(ac_record::AcCircuitRecord));
        ac_record::AcCircuitRecord r;
        std::memcpy(&r, result.image.data(), sizeof r);
        EXPECT_TRUE(ac_record::CheckAcImage(r, why)) << why << "\n" << text;
      }
      for (const circuit_import::Warning& w : result.warnings) {
        EXPECT_GE(w.line, 1);
        EXPECT_LE(w.line, lines);
      }
    }
  }
  // Both outcomes are met, or the mutations test nothing.
  EXPECT_GT(read, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
