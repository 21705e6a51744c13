// Where the values of an element's blocks sit among the point program's slots:
// each entry of a block, then the sums the network's multi-terminal stamps form of
// them, in the form those stamps compute them, so that an entry adds the same
// bits as the plain stamp adds.  An element's blocks that follow the frequency
// take slots of the point, the others constant slots.
#pragma once

#include <cstddef>
#include <utility>

#include "ac/admittance_blocks.h"

namespace ac {

// Slots of a block: three-terminal, its four entries and three sums; four-terminal,
// its nine entries, the three sums of the four-terminal stamp, then the three of
// the three-terminal stamp of its first four entries; the others their value.
constexpr int SlotCount(Form form) {
  return form == Form::ThreeTerminal ? 7 : form == Form::FourTerminal ? 15 : 1;
}

// The sums exactly as network::StampThreeTerminal forms them from ybb = y[0],
// yba = y[1], yab = y[2], yaa = y[3].
inline void ThreeTerminalSums(const double* y, double* sums) {
  sums[0] = y[2] + y[3];
  sums[1] = y[1] + y[3];
  sums[2] = y[1] + y[2] + y[3];
}

template <Form F>
inline void FillSlots(const double* y, double* s) {
  if constexpr (F == Form::ThreeTerminal) {
    for (int k = 0; k < 4; ++k) s[k] = y[k];
    ThreeTerminalSums(y, s + 4);
  } else if constexpr (F == Form::FourTerminal) {
    // The sums exactly as network::StampFourTerminal forms them (yca = y[4], yba =
    // y[5], yac = y[6], yab = y[7], yaa = y[8]).
    for (int k = 0; k < 9; ++k) s[k] = y[k];
    s[9] = y[6] + y[7] + y[8];
    s[10] = y[4] + y[5] + y[8];
    s[11] = y[4] + y[5] + y[6] + y[7] + y[8];
    ThreeTerminalSums(y, s + 12);
  } else {
    s[0] = y[0];
  }
}

// The slots one element of a kind takes: of the point (Point true) or constant.
template <class Kind, bool Point>
constexpr int KindSlotCount() {
  int n = 0;
  for (const Block& b : Kind::kBlocks) n += b.followsFrequency == Point ? SlotCount(b.form) : 0;
  return n;
}

// The slots of one element from the values of all its blocks: those of the
// blocks that follow the frequency (Point true) or of the others.
template <class Kind, bool Point>
inline void FillKindSlots(const double* values, double* slots) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    const double* v = values;
    double* s = slots;
    auto one = [&]<std::size_t B>() {
      constexpr Block block = Kind::kBlocks[B];
      if constexpr (block.followsFrequency == Point) {
        FillSlots<block.form>(v, s);
        s += SlotCount(block.form);
      }
      v += ValueCount(block.form);
    };
    (one.template operator()<I>(), ...);
  }(std::make_index_sequence<std::size(Kind::kBlocks)>{});
}

}  // namespace ac
