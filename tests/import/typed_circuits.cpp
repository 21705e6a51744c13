/*
 * Builds the keystrokes that enter, save and leave a circuit, drawing the answers from the
 * caller's generator in the order the dialogue asks. Both builders pick the letters to type with
 * Kinds, let AskedOrder work out which lists will follow, then append for each kind a count and
 * the answers for its elements. L has to come before M, because couplings name inductors by number
 * and the count drawn for L limits those numbers. Each draw advances the generator, so adding,
 * dropping or moving one changes the scripts a seed gives.
 */
#include "tests/import/typed_circuits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace import_test {

namespace {

std::string Enter(const std::string& text) { return text + "{Enter}"; }
std::string Enter(int n) { return std::to_string(n) + "{Enter}"; }

int Uniform(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A number of 1 to 9 significant digits between lo and hi (both above 0), spread
// over the decades between them, as a user types it.
std::string Decimal(std::mt19937& rng, double lo, double hi) {
  // Drawing the exponent evenly gives each decade the same chance; an even draw over 1e-3 to 1e4
  // would almost never give a value below 1.
  const double e = std::uniform_real_distribution<double>(std::log10(lo), std::log10(hi))(rng);
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", Uniform(rng, 1, 9), std::pow(10.0, e));
  double v = 0.0;
  // Rounding to few digits can carry the value out of the range, so the text itself is read back.
  // Between 0.1 and 99.9, 96 at one digit becomes 1e+02 and is replaced by the geometric mean,
  // about 3.16.
  std::sscanf(text, "%lf", &v);
  if (!(v > lo && v < hi)) std::snprintf(text, sizeof text, "%.9g", std::sqrt(lo * hi));
  return text;
}

std::string Signed(std::mt19937& rng, double lo, double hi) {
  const std::string magnitude = Decimal(rng, lo, hi);
  return Uniform(rng, 0, 1) == 0 ? magnitude : "-" + magnitude;
}

// Two different nodes of 1..n, each closed by Enter.
std::string Pair(std::mt19937& rng, int n) {
  const int a = Uniform(rng, 1, n);
  // Drawing from one value fewer and stepping over a gives every other node the same chance
  // without a retry. With n = 3 and a = 2, a draw of 1 stays 1 and 2 becomes 3. n must be at least
  // 2.
  int b = Uniform(rng, 1, n - 1);
  if (b >= a) ++b;
  return Enter(a) + Enter(b);
}

// The kinds typed, in a random order, E first in KWEL; M brings L.
std::string Kinds(std::mt19937& rng, std::string letters, std::size_t least) {
  std::shuffle(letters.begin(), letters.end(), rng);
  // A prefix of the shuffled letters, so no kind is typed twice.
  return letters.substr(0, static_cast<std::size_t>(Uniform(rng, static_cast<int>(least), static_cast<int>(letters.size()))));
}

// The order the dialogue asks for the kinds in: as typed, M brought in by L and
// moved right behind it.
std::string AskedOrder(const std::string& typed, std::string start) {
  for (char k : typed) {
    // L goes in ahead of M, and an L typed later is then skipped as a repeat: MRL after E gives
    // ELMR.
    if (k == 'M' && start.find('L') == std::string::npos) start += 'L';
    if (start.find(k) == std::string::npos) start += k;
  }
  const auto l = start.find('L');
  const auto m = start.find('M');
  // L always stands before M here, so erasing M leaves l valid. LCM after E is first ELCM, then
  // ELMC.
  if (l != std::string::npos && m != std::string::npos && m > l + 1) {
    start.erase(m, 1);
    start.insert(l + 1, "M");
  }
  return start;
}

}  // namespace

std::string TypedKwelCircuit(std::mt19937& rng, const std::string& name) {
  const std::string typed = Kinds(rng, "RCLMOTID", 1);
  const std::string kinds = AskedOrder(typed, "E");
  const bool couplings = kinds.find('M') != std::string::npos;
  // The dialogue refuses two nodes when M is used.
  const int nodes = Uniform(rng, couplings ? 3 : 2, 12);
  std::string keys = "K" + typed + "{Enter}" + std::to_string(Uniform(rng, 1, 3));
  // Node count, reference node and the two scope nodes, which may be equal.
  keys += Enter(nodes) + Enter(Uniform(rng, 1, nodes)) + Enter(Uniform(rng, 1, nodes)) + Enter(Uniform(rng, 1, nodes)) + "G";
  int inductors = 0;
  for (char kind : kinds) {
    // A coupling needs two different inductors, and Pair needs at least two to choose from.
    const int count = kind == 'L' && couplings ? Uniform(rng, 2, 4) : Uniform(rng, 1, 4);
    if (kind == 'L') inductors = count;
    keys += Enter(count);
    for (int i = 0; i < count; ++i) {
      switch (kind) {
        case 'R': keys += Pair(rng, nodes) + Enter(Decimal(rng, 1e-3, 1e4)); break;
        case 'C': keys += Pair(rng, nodes) + Enter(Decimal(rng, 1e-2, 1e4)); break;
        case 'L': keys += Pair(rng, nodes) + Enter(Decimal(rng, 1e-2, 1e4)) + Enter(Decimal(rng, 1e-2, 9e4)); break;
        // The pair holds inductor numbers, not nodes.
        case 'M': keys += Pair(rng, inductors) + Enter(Decimal(rng, 0.1, 99.9)); break;
        case 'O': {
          const double upper = Uniform(rng, 1, 20);
          // The upper limit stays at 0.5 or more and the lower one is negative, so the lower is
          // always below the upper, as the dialogue demands.
          keys += Pair(rng, nodes) + Pair(rng, nodes) + Enter(Decimal(rng, upper - 0.5, upper + 0.5)) +
                  Enter("-" + Decimal(rng, 0.5, 20.0));
          break;
        }
        case 'T': {
          const int type = Uniform(rng, 1, 6);
          keys += Pair(rng, nodes) + Enter(Uniform(rng, 1, nodes)) + Enter(type);
          // Types from 3 up are also asked for a substrate node.
          if (type >= 3) keys += Enter(Uniform(rng, 1, nodes));
          break;
        }
        case 'I': keys += Pair(rng, nodes) + Pair(rng, nodes) + Enter(Decimal(rng, 1e-3, 1e3)); break;
        case 'D': keys += Pair(rng, nodes); break;
        case 'E': {
          const int type = Uniform(rng, 1, 9);
          // The amplitude is never zero, which the dialogue would refuse. Decimal cannot give a
          // zero delay, so one source in three gets it as a literal.
          keys += Pair(rng, nodes) + Enter(type) + Enter(Signed(rng, 1e-2, 100.0)) + Enter(Decimal(rng, 1e-2, 1e6)) +
                  Enter(Uniform(rng, 0, 2) == 0 ? "0" : Decimal(rng, 1e-2, 1e3));
          if (type >= 4) keys += Enter(Decimal(rng, 1e-2, 1e4));
          if (type == 9) keys += Enter(Decimal(rng, 1e-3, 9999.0));
          break;
        }
        default: break;
      }
    }
    keys += "G";
  }
  return keys + "Y" + Enter(name) + "Q";
}

std::string TypedAcCircuit(std::mt19937& rng, const std::string& name) {
  const std::string typed = Kinds(rng, "RCLMVOTI", 1);
  const std::string kinds = AskedOrder(typed, "");
  const bool mutuals = kinds.find('M') != std::string::npos;
  // Two nodes form only one pair apart from its orientation, so the port loop below would never
  // end with fewer than three.
  const int nodes = Uniform(rng, 3, 12);
  std::string keys = "K" + typed + "{Enter}" + Enter(nodes);
  // Two port pairs that are not the same pair in either orientation.
  int ip = 0, im = 0, op = 0, om = 0;
  do {
    ip = Uniform(rng, 1, nodes);
    im = Uniform(rng, 1, nodes);
    op = Uniform(rng, 1, nodes);
    om = Uniform(rng, 1, nodes);
  } while (ip == im || op == om || (ip == op && im == om) || (im == op && ip == om));
  keys += Enter(ip) + Enter(im) + Enter(op) + Enter(om);
  keys += std::string(1, "HKM"[Uniform(rng, 0, 2)]) + Enter(Decimal(rng, 0.1, 1000.0)) + "G";
  int inductors = 0;
  for (char kind : kinds) {
    const int count = kind == 'L' && mutuals ? Uniform(rng, 2, 4) : Uniform(rng, 1, 4);
    if (kind == 'L') inductors = count;
    keys += Enter(count);
    for (int i = 0; i < count; ++i) {
      switch (kind) {
        case 'R': keys += Pair(rng, nodes) + Enter(Decimal(rng, 1e-3, 1e4)); break;
        case 'C': keys += Pair(rng, nodes) + Enter(Decimal(rng, 1e-2, 1e4)); break;
        case 'L': keys += Pair(rng, nodes) + Enter(Decimal(rng, 1e-2, 1e4)) + Enter(Decimal(rng, 0.5, 1e4)); break;
        case 'M': keys += Pair(rng, inductors) + Enter(Decimal(rng, 0.1, 99.9)); break;
        case 'O': keys += Pair(rng, nodes) + Pair(rng, nodes); break;
        case 'T': {
          const int type = Uniform(rng, 1, 4);
          keys += Pair(rng, nodes) + Enter(Uniform(rng, 1, nodes)) + Enter(type);
          // Type 4 alone takes nine more numbers: four signed, one positive, four signed.
          if (type == 4) {
            for (int k = 0; k < 4; ++k) keys += Enter(Signed(rng, 1e-3, 100.0));
            keys += Enter(Decimal(rng, 0.01, 100.0));
            for (int k = 0; k < 4; ++k) keys += Enter(Signed(rng, 1e-3, 100.0));
          }
          break;
        }
        // The value stands between the two node pairs here, while the KWEL script puts it after
        // both.
        case 'I': keys += Pair(rng, nodes) + Enter(Decimal(rng, 1e-3, 1e3)) + Pair(rng, nodes); break;
        case 'V':
          // Decimal stays strictly below its upper bound, so a last field of exactly 1 comes only
          // from the literal, one time in four.
          keys += Pair(rng, nodes) + Enter(Decimal(rng, 10.0, 600.0)) + Pair(rng, nodes) +
                  Enter(Decimal(rng, 1e-3, 10.0)) + Enter(Decimal(rng, 0.01, 100.0)) +
                  Enter(Uniform(rng, 0, 3) == 0 ? "1" : Decimal(rng, 0.3, 1.0));
          break;
        default: break;
      }
    }
    keys += "G";
  }
  keys += Enter(Decimal(rng, 1e-3, 100.0)) + Enter(Decimal(rng, 1e-3, 1000.0));
  return keys + "Y" + Enter(name) + "Q";
}

}  // namespace import_test
