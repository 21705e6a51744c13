// The time points of a linear circuit at a fixed step all have the same nodal
// matrix (every conductance depends only on the element values, the step and
// DcMode); only the right-hand side moves.  A LinearPlan keeps what one full
// point left behind: the recorded elimination of that matrix, the circuit data it
// was built from, and the element values the right-hand side needs in compact
// form.  A later point with the same circuit data, step, DcMode and starting node
// map is solved by assembling the right-hand side alone, in the order the full
// assembly adds to it, and replaying the recorded operations: the same
// arithmetic in the same order, so the voltages are those of a full point bit
// for bit.
//
// Circuits with diodes, transistors or op amps never get a plan: their matrix
// changes from iteration to iteration.
#pragma once

#include <cstdint>

#include "kwel_record/circuit_record.h"
#include "network/elimination_record.h"
#include "network/network.h"
#include "transient/assembly.h"

namespace transient {

class LinearPlan {
 public:
  // Whether the circuit's matrix can stay the same from point to point: none of
  // its kinds in use is a diode, transistor or op amp.
  static bool Applies(const kwel::CircuitRecord& rec);

  // Whether the plan solves the point the assembly describes from `map`; if so,
  // `left` receives the map the full solve would leave.
  bool Matches(const Assembly& a, const network::NodeMap& map, network::NodeMap& left);

  // Invalidates the plan and hands out the record the next full solve is to
  // fill; Build completes the plan from it afterwards.
  network::EliminationRecord* StartRecording();
  void Build(const Assembly& a);

  // The right-hand side of the point and its solve by replay.  Only after Matches.
  void Solve(Assembly& a) const;

  void Invalidate() { valid_ = false; }
  bool Built() const { return valid_; }

 private:
  struct Capacitor {
    std::uint8_t a, b;
    double g;  // C / h
  };
  struct Inductor {
    std::uint8_t b, e;
    double xg;  // (L / h) * G, the factor of the old current in the history
  };

  bool valid_ = false;
  bool dcMode_ = false;
  double step_ = 0.0;
  kwel::CircuitRecord data_{};  // the circuit the plan was built from
  network::EliminationRecord elimination_;
  int capacitorCount_ = 0;
  Capacitor capacitors_[kwel::ListSize];
  int inductorCount_ = 0;
  Inductor inductors_[kwel::ListSize];
};

}  // namespace transient
