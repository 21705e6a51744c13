/*
 * Hands out the admittances of a locus one by one, computed on the caller's thread or ahead of it
 * by workers. The workers take blocks of points in turn and write them into a ring of slots, which
 * At reads in order. Two kinds of counter tie the sides together: ready_ says which block a slot
 * holds, consumed_ how many blocks the caller has finished, and so which slots may be overwritten.
 */
#include "zepin/locus_points.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "base/worker_threads.h"

namespace zepin {

LocusPoints::LocusPoints(ac_record::AcCircuitRecord& record, ac::AcAnalysis& analysis, AdmittanceKind kind,
                         const ac::Locus& locus, int workers)
    : record_(record), analysis_(analysis), kind_(kind), locus_(locus) {
  if (workers <= 0 || locus.count < kThreadedFrom) return;
  // A multiple of the workers, so each slot has a single writer: with 2 workers and 8 slots,
  // blocks 1 and 9 both belong to worker 1 and slot 1.
  slotCount_ = 4 * workers;
  points_ = std::make_unique<Normalised[]>(static_cast<std::size_t>(slotCount_ * kBlockPoints));
  ready_ = std::make_unique<std::atomic<long long>[]>(static_cast<std::size_t>(slotCount_));
  for (int s = 0; s < slotCount_; ++s) ready_[static_cast<std::size_t>(s)].store(0);
  workers_.resize(static_cast<std::size_t>(workers));
  // Each worker needs its own record and analysis because computing a point writes to both. All
  // are in place before the first thread starts, as Work reads workers_.
  for (Worker& w : workers_) {
    w.record = std::make_unique<ac_record::AcCircuitRecord>();
    std::memcpy(static_cast<void*>(w.record.get()), &record, sizeof record);
    w.analysis = std::make_unique<ac::AcAnalysis>();
    w.lanes = std::make_unique<LocusLanes>();
  }
  try {
    for (int i = 0; i < workers; ++i) {
      workers_[static_cast<std::size_t>(i)].thread = std::thread(&LocusPoints::Work, this, i);
    }
  } catch (const std::system_error&) {
    // No thread to be had: every point on the caller's thread.
    Stop();
  }
}

LocusPoints::~LocusPoints() { Stop(); }

int LocusPoints::DefaultWorkers() {
  const unsigned n = base::WorkerThreadsAvailable();
  return n == 0 ? 0 : static_cast<int>(std::min(n, 8u));
}

void LocusPoints::Work(int index) {
  Worker& w = workers_[static_cast<std::size_t>(index)];
  const long long count = locus_.count;
  const long long blocks = (count + kBlockPoints - 1) / kBlockPoints;
  const long long stride = static_cast<long long>(workers_.size());
  for (long long b = index; b < blocks; b += stride) {
    // The slot is free once the caller has finished the block slotCount_ before.
    for (;;) {
      if (stop_.load(std::memory_order_acquire)) return;
      const long long done = consumed_.load(std::memory_order_acquire);
      // With 8 slots, block 9 replaces block 1 and so waits until consumed_ is 2.
      if (done >= b - slotCount_ + 1) break;
      consumed_.wait(done, std::memory_order_acquire);
    }
    const std::size_t slot = static_cast<std::size_t>(b % slotCount_);
    Normalised* out = points_.get() + slot * kBlockPoints;
    const long long first = b * kBlockPoints;
    const long long last = std::min(count, first + kBlockPoints);
    // Four points at a time, side by side where they can be, then what is left.
    long long k = first;
    for (; k + 3 < last; k += 4) {
      // Leaving here keeps Stop from waiting for a whole block; the unfinished block is never
      // marked ready.
      if (stop_.load(std::memory_order_relaxed)) return;
      const double f[4] = {locus_.Frequency(k), locus_.Frequency(k + 1), locus_.Frequency(k + 2),
                           locus_.Frequency(k + 3)};
      Normalised four[4];
      AdmittancesAt(*w.record, *w.analysis, *w.lanes, kind_, f, four);
      for (int i = 0; i < 4; ++i) out[k + i - first] = four[i];
    }
    for (; k + 1 < last; k += 2) {
      Normalised two[2];
      AdmittancesAt(*w.record, *w.analysis, w.lanes->pair, kind_, locus_.Frequency(k), locus_.Frequency(k + 1),
                    two);
      out[k - first] = two[0];
      out[k + 1 - first] = two[1];
    }
    if (k < last) out[k - first] = AdmittanceAt(*w.record, *w.analysis, kind_, locus_.Frequency(k));
    // Stored as b + 1, since 0 means an empty slot. The release makes the points written above
    // visible to the acquiring load in At.
    ready_[slot].store(b + 1, std::memory_order_release);
    ready_[slot].notify_all();
  }
}

// With workers, k must rise from 0 without skipping a block's first point: only that call waits
// for the block, and an overwritten block does not come back.
Normalised LocusPoints::At(long long k) {
  if (workers_.empty()) return AdmittanceAt(record_, analysis_, kind_, locus_.Frequency(k));
  const long long b = k / kBlockPoints;
  const long long offset = k % kBlockPoints;
  const std::size_t slot = static_cast<std::size_t>(b % slotCount_);
  if (offset == 0) {
    if (b > 0) {
      // Asking for block b gives up all blocks before it.
      consumed_.store(b, std::memory_order_release);
      consumed_.notify_all();
    }
    for (;;) {
      const long long held = ready_[slot].load(std::memory_order_acquire);
      if (held == b + 1) break;
      ready_[slot].wait(held, std::memory_order_acquire);
    }
  }
  return points_[slot * kBlockPoints + static_cast<std::size_t>(offset)];
}

void LocusPoints::Stop() {
  if (workers_.empty()) return;
  stop_.store(true, std::memory_order_release);
  // A waiting worker wakes only if the value has changed, so this one is larger than any At
  // stores; the worker then sees stop_.
  consumed_.store(locus_.count / kBlockPoints + slotCount_ + 1, std::memory_order_release);
  consumed_.notify_all();
  // After a failed start some workers have no thread to join.
  for (Worker& w : workers_) {
    if (w.thread.joinable()) w.thread.join();
  }
  // An empty list makes At compute directly and a second Stop do nothing.
  workers_.clear();
}

}  // namespace zepin
