// The points of a locus in order, computed ahead on worker threads when the locus is
// long.  Each worker analyses its own copy of the circuit, so every point is the
// value the plain analysis gives at its frequency, bit for bit, wherever it was
// computed; the caller takes them in order on its own thread and draws them.
//
// Work is handed out in blocks of kBlockPoints: worker w computes blocks w, w + W,
// w + 2W, ... into a ring of slots, and waits when it would overwrite a block the
// caller has not yet taken.  Stop (or the destructor) ends the workers after the
// point each is computing.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"
#include "ac/locus_frequency.h"
#include "zepin/chart_values.h"
#include "zepin/locus_admittance.h"

namespace zepin {

class LocusPoints {
 public:
  static constexpr long long kBlockPoints = 1024;
  // Shorter loci are computed on the caller's thread, one point per At.
  static constexpr long long kThreadedFrom = 4 * kBlockPoints;

  // The points of `locus` (frequencies in the circuit's unit) of the circuit in
  // `record`, which must pass the load check.  workers 0 computes every point on the
  // caller's thread; the record and analysis given are then used.
  LocusPoints(ac_record::AcCircuitRecord& record, ac::AcAnalysis& analysis, AdmittanceKind kind, const ac::Locus& locus,
              int workers);
  ~LocusPoints();
  LocusPoints(const LocusPoints&) = delete;
  LocusPoints& operator=(const LocusPoints&) = delete;

  long long Count() const { return locus_.count; }
  // Point k; k must grow by one from 0 at each call.
  Normalised At(long long k);
  // Ends the workers; At may no longer be called.
  void Stop();

  // The workers a long locus gets on this machine: one per hardware thread, at most
  // 8; none where the build has no threads.  Where a thread cannot be started the
  // locus is computed on the caller's thread.
  static int DefaultWorkers();

 private:
  struct Worker {
    std::unique_ptr<ac_record::AcCircuitRecord> record;
    std::unique_ptr<ac::AcAnalysis> analysis;
    std::unique_ptr<LocusLanes> lanes;
    std::thread thread;
  };
  void Work(int index);

  ac_record::AcCircuitRecord& record_;
  ac::AcAnalysis& analysis_;
  AdmittanceKind kind_;
  ac::Locus locus_;
  int slotCount_ = 0;
  std::vector<Worker> workers_;
  std::unique_ptr<Normalised[]> points_;               // slotCount_ blocks
  std::unique_ptr<std::atomic<long long>[]> ready_;    // per slot: block number + 1 held
  std::atomic<long long> consumed_{0};                 // blocks the caller has finished
  std::atomic<bool> stop_{false};
};

}  // namespace zepin
