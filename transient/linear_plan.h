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
// Where equal diagonals make the pivot order move with the node map, so that no
// record stands for the next point, the kept matrix still saves the point its
// clear, its assembly and the solve's reading of the rows' nonzero columns: the
// entries the last solve changed are copied back, the right-hand side added up as
// above, and the full solve runs on the same values.  Where the nodes form chains
// (a ladder), the plan keeps the matrix in that form too, and such a point is
// solved on it (network::SolveChains) with no matrix copied back or written.
//
// Where ties move the pivot order, the node maps of a small circuit come round
// again after a few points (a uniform ladder of 10 nodes every 12), so the plan
// keeps the records of the last kRecords full solves, each for its own start map:
// a point whose map is one of them replays that record.
//
// Circuits with diodes, transistors or op amps never get a plan: their matrix
// changes from iteration to iteration.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "kwel_record/circuit_record.h"
#include "network/elimination_record.h"
#include "network/network.h"
#include "network/solve_chain.h"
#include "transient/assembly.h"

namespace transient {

class LinearPlan {
 public:
  // The records kept of one matrix (each about 37 KB, made when first used).
  static constexpr int kRecords = 16;
  // The circuits whose maps can come round within kRecords points (a uniform
  // ladder: up to 14 nodes, within 14 points); larger ones keep kFewRecords only.
  static constexpr int kCyclingNodes = 16;
  static constexpr int kFewRecords = 3;

  // Whether the circuit's matrix can stay the same from point to point: none of
  // its kinds in use is a diode, transistor or op amp.
  static bool Applies(const kwel_record::CircuitRecord& rec);

  // Whether the kept matrix is that of the point `a`: a matrix is kept, and the
  // point has its circuit data, step and DcMode.  Matches and KnowsMatrix are
  // asked only of such a point.
  bool Holds(const Assembly& a) const;
  // The same for a point whose circuit data the caller knows to be those the plan
  // compared or kept at the point before (only the step and DcMode are compared).
  bool HoldsSameCircuit(const Assembly& a) const {
    return kept_ && a.dcMode == dcMode_ && std::bit_cast<std::uint64_t>(a.step) == std::bit_cast<std::uint64_t>(step_);
  }

  // Whether the plan solves the point from `map`: a record of that very start map,
  // or the latest record where the map leads its pivot search to the recorded
  // arithmetic (network::ReplayOrder).  If so, `left` receives the map the full
  // solve would leave, and Solve replays that record.
  bool Matches(const network::NodeMap& map, network::NodeMap& left);

  // Keeps the matrix just assembled for the point `a` (before it is solved), with
  // its pattern and the values its right-hand side needs; drops the records.
  void KeepMatrix(const Assembly& a);
  // Whether a solve of the point `a` (which the plan Holds) from `map` reads no row
  // but the kept ones: then RestoreMatrix and RightHandSide stand for the clear
  // and the full assembly, and Pattern for the solve's reading of the rows.
  bool KnowsMatrix(const Assembly& a, const network::NodeMap& map);
  // Puts back the entries the solves since KeepMatrix or the last restore changed
  // (they noted them in Written), so that `m` holds the kept matrix again.
  void RestoreMatrix(network::NetworkMatrix& m);
  const network::MatrixPattern& Pattern() const { return pattern_; }
  // Solves the kept matrix from `map` with the right-hand side in `v` where its
  // nodes form chains (network::SolveChains), without touching a matrix; false,
  // with v and map as they were, where that solve does not apply.
  bool SolveChains(network::NodeVector& v, network::NodeMap& map) const {
    return network::SolveChains(chains_, v, map);
  }
  network::RowPattern& Written() { return written_; }

  // Hands out a record (a free one, else the oldest) for the next full solve to
  // fill; Build adds it to the plan afterwards.  Only after KeepMatrix.
  network::EliminationRecord* StartRecording();
  void Build();

  // The right-hand side of the point, added up as the full assembly adds it, but
  // for the current of the node the solve never reads (the one at the map's last
  // position, when it appears nowhere before: the reference node).  Only after
  // KeepMatrix, for a point KnowsMatrix accepts.
  void RightHandSide(Assembly& a) const { AddRightHandSide(a, unread_); }
  // The right-hand side and its solve by replay.  Only after Matches.
  void Solve(Assembly& a) const;

  // The latest record is no longer followed through the pivot search of other
  // maps (the records still serve their own start maps).
  void DropRecord() { latest_ = -1; }
  void Invalidate() {
    DropRecords();
    kept_ = false;
  }
  // Whether some record stands for the kept matrix's solve.
  bool Built() const { return built_ > 0; }
  // The records the kept circuit's solves take turns in (all for a small circuit).
  int RecordsInTurn() const { return inUse_; }

 private:
  struct Capacitor {
    std::uint8_t a, b;
    double g;  // C / h
  };
  struct Inductor {
    std::uint8_t b, e;
    double xg;  // (L / h) * G, the factor of the old current in the history
  };

  struct Kept {
    network::EliminationRecord elimination;
    std::uint64_t key = 0;  // of its start map (MapKey)
    int unread = 0;         // the node whose current the recorded solve never reads, or 0
    bool valid = false;     // it stands for the kept matrix's solve
  };

  void DropRecords();
  // The right-hand side without the current of node `unread` (0: all of it).
  void AddRightHandSide(Assembly& a, int unread) const;

  bool kept_ = false;   // the matrix, its pattern and the values below are kept
  bool dcMode_ = false;
  double step_ = 0.0;
  kwel_record::CircuitRecord data_{};  // the circuit the plan was built from
  std::unique_ptr<Kept> records_[kRecords];  // each made when first recorded into
  int built_ = 0;       // records that stand for the kept matrix's solve
  int latest_ = -1;     // the record made or replayed last, followed for other maps
  int matched_ = -1;    // the record Matches found
  int recording_ = -1;  // the record StartRecording handed out
  int oldest_ = 0;      // the next record to be written over
  int inUse_ = kRecords;  // the records this circuit takes turns in
  int unread_ = 0;        // the node whose current the solve KnowsMatrix accepted never reads, or 0
  int rowCount_ = 0;  // rows 1..rowCount_ of matrix_ are kept
  network::NetworkMatrix matrix_;
  network::MatrixPattern pattern_{};
  network::ChainMatrix chains_{};
  network::RowPattern written_{};  // the entries of the engine's matrix changed since
  int capacitorCount_ = 0;
  Capacitor capacitors_[kwel_record::ListSize];
  int inductorCount_ = 0;
  Inductor inductors_[kwel_record::ListSize];
};

}  // namespace transient
