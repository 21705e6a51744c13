// The field entry of every program with keys of any bytes: the input chooses the
// program's field style, the routine, its bounds and where the cursor stands, then
// its bytes are the keys (0 and the next byte: an extended key).  Each value a
// routine returns lies within what it promises, and the cursor stays on the screen.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ac_program/ac_program_descriptions.h"
#include "console/field_entry.h"
#include "fuzz/support/scratch_folder.h"
#include "kwel/kwel_description.h"
#include "platform/machine/machine.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "==fuzz== FAILURE: field_entry: %s\n", what.c_str());
  std::abort();
}

void Expect(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

struct Bounds {
  double lo, hi;
};
// The case for real fields picks one pair by param % 6; a param of 8 gives {0, 100}.
constexpr Bounds kRealBounds[] = {{0, 1e30}, {-1e4, 1e4}, {0, 100}, {1e-6, 1e6}, {-1e30, 1e30}, {0, 1}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first four bytes are settings, so exactly four leave an empty key script.
  if (size < 4) return 0;
  // Static, so one folder is made at the first input that gets here and serves all later ones in
  // the process.
  static fuzz::ScratchFolder folder("field_entry");
  const console::ProgramDescription* descriptions[] = {&kwel::kKwelDescription, &ac_program::kPuxanDescription,
                                                       &ac_program::kZepinDescription};
  const console::ProgramDescription& program = *descriptions[data[0] % 3];
  const int routine = data[1] % 7;
  const int param = data[2];
  const int place = data[3];

  platform::MachineOptions options;
  options.directory = folder.Path().string();
  options.snapDirectory = folder.Path().string();
  for (std::size_t i = 4; i < size; ++i) {
    platform::ScriptItem key;
    key.code = data[i];
    // A 0 as the last byte has no scan after it and becomes the up arrow, 72.
    if (key.code == 0) key.scan = i + 1 < size ? data[++i] : 72;
    // A scan of 0 would leave a key with neither code nor scan, so it becomes 72 too: bytes 0, 0,
    // 65 give an up arrow and then 'A'.
    if (key.code == 0 && key.scan == 0) key.scan = 72;
    options.script.push_back(key);
  }
  platform::Machine machine(options);
  console::Console console(machine, program);
  console::FieldEntry fields(console);
  // Keeps the start within columns 1 to 80 and rows 1 to 25: place 100 gives column 1 + 700 % 80 =
  // 61 and row 1.
  console.GotoXY(1 + (place * 7) % 80, 1 + place % 25);

  const auto onScreen = [&] {
    Expect(console.WhereX() >= 1 && console.WhereX() <= 80 && console.WhereY() >= 1 && console.WhereY() <= 25,
           "the cursor left the screen");
  };
  try {
    // The loop has no exit of its own; it calls the same routine again until the script runs out
    // and KeysExhausted ends it.
    for (;;) {
      switch (routine) {
        case 0: {
          const int lo = param % 10 - 1;
          // hi is at least lo + 2, so at least one whole number lies strictly between them. With
          // param 255, lo is 4 and hi 31, and 5 to 30 pass.
          const int hi = lo + 2 + param / 10;
          const int v = fields.ReadSmallInt(lo, hi);
          Expect(v > lo && v < hi, "ReadSmallInt gave " + std::to_string(v));
          break;
        }
        case 1:
        case 2:
        case 3: {
          const Bounds b = kRealBounds[param % 6];
          const double v = routine == 1   ? fields.ReadRealOpen(b.lo, b.hi)
                           : routine == 2 ? fields.ReadRealHalfOpen(b.lo, b.hi)
                                          : fields.ReadRealTidy(b.lo, b.hi);
          // Only the half-open routine may return the lower bound, and none may return the upper:
          // for {0, 100}, 0 passes from ReadRealHalfOpen alone and 100 from no routine.
          Expect((routine == 2 ? v >= b.lo : v > b.lo) && v < b.hi, "a real field gave " + std::to_string(v));
          break;
        }
        case 4: {
          const int digits = 1 + param % 3;
          int limit = 1;
          // Runs digits + 1 times, so limit has one zero more than digits: 2 digits give 1000, and
          // values up to 999 pass. The returns -1 and -2 are let through beside the numbers.
          for (int i = 0; i <= digits; ++i) limit *= 10;
          const int v = fields.ReadNumberField(digits);
          Expect(v == -1 || v == -2 || (v >= 0 && v < limit), "ReadNumberField gave " + std::to_string(v));
          break;
        }
        case 5: {
          // From 2 to 50; two different nodes from 1 up need at least 2.
          const int maxNode = 2 + param % 49;
          // Set anew on each turn to two different nodes within range, so the pair meets the check
          // below before the routine changes it.
          std::uint8_t first = 1;
          std::uint8_t second = 2;
          fields.ReadNodePair(first, second, maxNode);
          Expect(first != second && first >= 1 && second >= 1 && first <= maxNode && second <= maxNode,
                 "ReadNodePair gave " + std::to_string(first) + "-" + std::to_string(second));
          break;
        }
        // Only routine 6 comes here; besides the digits it may return Backspace (8), Enter (13) or
        // Esc (27).
        default: {
          const int key = fields.ReadDigitKey();
          Expect((key >= '0' && key <= '9') || key == 8 || key == 13 || key == 27,
                 "ReadDigitKey gave " + std::to_string(key));
          break;
        }
      }
      onScreen();
    }
  } catch (const platform::KeysExhausted&) {
  }
  // KeysExhausted leaves the loop before its own check, so the cursor is checked once more where
  // the unfinished field left it.
  onScreen();
  return 0;
}
