#include "transient/engine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/real6.h"
#include "transient/assemble_network.h"
#include "transient/assembly.h"
#include "transient/convergence.h"
#include "transient/inductors.h"

namespace transient {

namespace {
constexpr double kStartDiodeVoltage = 0.5;
constexpr double kEnteredOpAmpGain = 100000.0;
// Points declined in a row before recording pauses: enough to fill the records the
// plan takes turns in for the circuit (a small circuit's maps may come round again
// and need them all), and this many more.
constexpr int kDeclinesBeyondRecords = 2;
// Points solved in full before the next recording: 64 after recording paused,
// twice as many after each recording in vain, up to kLongestRetry.
constexpr int kRetryAfter = 64;
constexpr int kLongestRetry = 4096;

// A value at the precision of the record's reals.  The tolerance is held so, so
// that a move of exactly the tolerance, measured between stored values, still
// counts as converged; so are the times the pre-run compares with the stored time.
double StoredPrecision(double value) { return base::Real6(value); }

// The nodes the circuit uses: the voltages of the others are 0 as a rule, and their
// entries of the record's lists six zero bytes.
int UsedNodes(const kwel_record::CircuitRecord& rec) {
  return rec.NodeCount < network::NodeLimit ? static_cast<int>(rec.NodeCount) : network::NodeLimit;
}

// Whether every value is +0 or -0 (stored, either is six zero bytes).
bool AllZero(const double* values, int count) {
  std::uint64_t any = 0;
  for (int i = 0; i < count; ++i) any |= std::bit_cast<std::uint64_t>(values[i]) << 1;
  return any == 0;
}

// Whether the record's reals are all six zero bytes.
bool AllZeroBytes(const base::Real6* values, int count) {
  const std::uint8_t* bytes = values[0].bytes;
  std::uint8_t any = 0;
  for (int i = 0; i < 6 * count; ++i) any |= bytes[i];
  return any == 0;
}

// Entries from..NodeLimit of a list as six zero bytes each (written only where they
// are not so already).
void ClearTail(kwel_record::RealList& list, int from) {
  const int count = network::NodeLimit - from + 1;
  if (count > 0 && !AllZeroBytes(&list(from), count)) std::memset(&list(from), 0, 6 * static_cast<std::size_t>(count));
}
// A list copied in 16-byte pieces, the last overlapping the one before: the library's
// copy of the 300 bytes is a string move whose start alone costs more than the pieces.
void CopyReals(const kwel_record::RealList& from, kwel_record::RealList& to) {
  typedef unsigned char Piece __attribute__((vector_size(16)));
  constexpr std::size_t size = sizeof from.item;
  static_assert(size % 16 != 0 && size > 16);
  const auto* source = reinterpret_cast<const unsigned char*>(from.item);
  auto* target = reinterpret_cast<unsigned char*>(to.item);
  Piece piece;
#pragma GCC unroll 32
  for (std::size_t at = 0; at + 16 <= size; at += 16) {
    std::memcpy(&piece, source + at, 16);
    std::memcpy(target + at, &piece, 16);
  }
  std::memcpy(&piece, source + size - 16, 16);
  std::memcpy(target + size - 16, &piece, 16);
}
}  // namespace

Engine::Engine(kwel_record::CircuitRecord& record, network::NodeMap& map, RunControl& control)
    : rec_(record),
      map_(map),
      control_(control),
      retryAfter_(kRetryAfter),
      tolerance_(StoredPrecision(StartTolerance)) {}

void Engine::StartRun() {
  tolerance_ = StoredPrecision(StartTolerance);
  rec_.CurrentTime = 0.0;
  rec_.SawSign = 1;
  rec_.SawStart = 0.0;
  rec_.DcMode = 1;
  stopRequested_ = false;
  declined_ = 0;
  retryAfter_ = kRetryAfter;
  kwel_record::FillList(rec_.PreviousVoltage, 0.0);
  for (int k = 1; k <= rec_.DiodeCount; ++k) rec_.DiodeVoltage(k) = kStartDiodeVoltage;
  // An op amp with no working gain (a file can hold 0) starts from the gain
  // entry gives it; every other gain is kept from run to run.
  for (int k = 1; k <= rec_.OpAmpCount; ++k) {
    if (static_cast<double>(rec_.OpAmpGain(k)) == 0.0) rec_.OpAmpGain(k) = kEnteredOpAmpGain;
  }
}

void Engine::SolveOnce() {
  network::ClearVector(voltages_);
  Assembly a{rec_, matrix_, voltages_, previous_, noise_, rec_.CurrentTime, rec_.RunStep, rec_.DcMode != 0};
  network::NodeMap left;
  const bool held = reuse_ && (circuitUnchanged_ ? plan_.HoldsSameCircuit(a) : plan_.Holds(a));
  if (held && plan_.Matches(map_, left)) {
    plan_.Solve(a);  // the matrix of the point before, its elimination replayed
    map_ = left;
    declined_ = 0;
    retryAfter_ = kRetryAfter;
    voltages_(rec_.ReferenceNode) = 0.0;
    return;
  }
  const bool linear = reuse_ && LinearPlan::Applies(rec_);
  const bool hadRecord = plan_.Built();
  const network::MatrixPattern* pattern = nullptr;
  const bool known = linear && held && plan_.KnowsMatrix(a, map_);
  if (known) {
    // The matrix of the point before, solved afresh from this point's map.
    plan_.RightHandSide(a);
    pattern = &plan_.Pattern();
  } else {
    network::ClearMatrix(matrix_, rec_.NodeCount);
    AssembleNetwork(a);
    if (linear) {
      plan_.KeepMatrix(a);
    } else {
      plan_.Invalidate();
    }
  }
  // A plan whose replay keeps being declined (equal diagonals make the pivot
  // order move with the node map, as in a uniform ladder) is not recorded
  // again at every point: recording costs more than it saves then.
  network::EliminationRecord* record = nullptr;
  const bool recordingPaused = declined_ >= plan_.RecordsInTurn() + kDeclinesBeyondRecords;
  if (linear && (!recordingPaused || ++sinceDeclined_ >= retryAfter_)) {
    if (hadRecord) ++declined_;
    if (recordingPaused) retryAfter_ = std::min(2 * retryAfter_, kLongestRetry);
    sinceDeclined_ = 0;
    record = plan_.StartRecording();
  } else {
    plan_.DropRecord();
    if (known && plan_.SolveChains(voltages_, map_)) {
      voltages_(rec_.ReferenceNode) = 0.0;
      return;
    }
  }
  if (known) plan_.RestoreMatrix(matrix_);
  network::SolveNetwork(matrix_, voltages_, map_, rec_.NodeCount,
                        {.pattern = pattern, .record = record, .written = linear ? &plan_.Written() : nullptr});
  if (record != nullptr) plan_.Build();
  voltages_(rec_.ReferenceNode) = 0.0;
}

bool Engine::CheckPoint() {
  if (!rec_.NonlinearPresent) return false;  // a linear circuit is solved once per point
  CheckConvergence(rec_, voltages_, tolerance_, control_, stopRequested_);
  return rec_.NotConverged && !stopRequested_;
}

void Engine::Accept() {
  // The voltages go into NodeVector and, as the history of the next point, into
  // PreviousVoltage.  (Through plain pointers: a byte store may alias anything, and
  // the record's references would be read again after every one.)
  // The nodes beyond the circuit's, 0 as a rule, are six zero bytes without a
  // conversion each.
  const int used = UsedNodes(rec_);
  int count = network::NodeLimit;
  if (used < network::NodeLimit && AllZero(&voltages_.at[used + 1], network::NodeLimit - used)) {
    count = used;
    ClearTail(rec_.NodeVector, used + 1);
    ClearTail(rec_.PreviousVoltage, used + 1);
  }
  const double* voltage = &voltages_.at[1];
  base::Real6* stored = &rec_.NodeVector(1);
  base::Real6* history = &rec_.PreviousVoltage(1);
  int n = 0;
  for (; n + 2 <= count; n += 2) {
    std::uint64_t words[2];
    base::Real6::WordsFromDoublePair(voltage + n, words);
    stored[n].SetWord(words[0]);
    history[n].SetWord(words[0]);
    stored[n + 1].SetWord(words[1]);
    history[n + 1].SetWord(words[1]);
  }
  if (n < count) {
    const std::uint64_t word = base::Real6::WordFromDouble(voltage[n]);
    stored[n].SetWord(word);
    history[n].SetWord(word);
  }
  // The inductors keep their accepted currents, from which the next histories grow.
  KeepInductorCurrents(rec_, voltages_, rec_.RunStep, rec_.DcMode != 0);
  CopyReals(rec_.CouplingHistoryA, rec_.CouplingHistoryAOld);
  CopyReals(rec_.CouplingHistoryB, rec_.CouplingHistoryBOld);
}

void Engine::SolveTimePoint() {
  // Every iteration of this point sees the same previous voltages.
  // (Past the circuit's nodes, zero bytes read as +0, which previous_ holds already
  // when it was so filled before.)
  const int used = UsedNodes(rec_);
  int count = network::NodeLimit;
  if (used < network::NodeLimit && AllZeroBytes(&rec_.PreviousVoltage(used + 1), network::NodeLimit - used)) {
    count = used;
    if (!previousTailZero_) {
      for (int n = used + 1; n <= network::NodeLimit; ++n) previous_(n) = 0.0;
      previousTailZero_ = true;
    }
  } else {
    previousTailZero_ = false;
  }
  const base::Real6* history = &rec_.PreviousVoltage(1);
  double* previous = &previous_.at[1];
  // Each value but the last as one 8-byte load (the top two bytes, the next entry's,
  // are ignored by the conversion).
  const auto* historyBytes = reinterpret_cast<const unsigned char*>(history);
  int n = 0;
  for (; n + 2 < count; n += 2) {
    std::uint64_t words[2];
    std::memcpy(&words[0], historyBytes + 6 * n, 8);
    std::memcpy(&words[1], historyBytes + 6 * n + 6, 8);
    base::Real6::DoublePairFromWords(words, previous + n);
  }
  for (; n + 1 < count; ++n) {
    std::uint64_t word;
    std::memcpy(&word, historyBytes + 6 * n, 8);
    previous[n] = base::Real6::DoubleFromWord(word);
  }
  if (count > 0) previous[count - 1] = base::Real6::DoubleFromWord(history[count - 1].Word());
  for (;;) {
    SolveOnce();
    bool again = CheckPoint();
    while (!again && stopRequested_) {
      const StopAnswer answer = control_.AskStop(tolerance_);
      if (answer.stop) break;  // accept the last iterate; the callers end their loops
      tolerance_ = StoredPrecision(answer.millivolts / 1000.0);
      stopRequested_ = false;
      again = CheckPoint();  // the same solution, checked with the new tolerance
    }
    if (!again) break;
  }
  Accept();
}

void Engine::AdvanceTo(double target, double step) {
  double h = step;
  if (h > LongestPreRunStep) h = LongestPreRunStep;
  if (h == 0.0) h = target / 2.0;
  rec_.RunStep = h;
  control_.AdvanceStarted(target);
  // A step that cannot advance the time (negative, 0 or lost against it) would
  // never reach the target: the run ends as if stopped.
  if (!(h > 0.0) || static_cast<double>(StoredPrecision(rec_.CurrentTime + h)) <= rec_.CurrentTime) {
    stopRequested_ = true;
    return;
  }
  // The pre-run goes on while the time is below target - step, both as the record
  // holds times.  The rounded sum of the steps may still reach the target itself
  // (0.3 in steps of 0.05); the pre-run then ends one point earlier, so that the
  // caller's last step is never 0 or negative (C / h would be infinite).
  const double last = StoredPrecision(target - static_cast<double>(rec_.RunStep));
  SolveTimePoint();
  rec_.DcMode = 0;
  // A nonlinear circuit tests for keys in every convergence check; a linear one
  // never iterates, so the pre-run itself tests for the Esc that ends it.
  const bool linear = !rec_.NonlinearPresent;
  int untilEscapeTest = PointsPerEscapeTest;
  // Between two points of this loop only the engine runs, and it writes none of the
  // circuit data, so the plan compares them with the record once after every call
  // out (the test for Esc; a nonlinear circuit's convergence checks ask the keyboard
  // at every point) rather than at every point.
  bool unchanged = false;
  while (rec_.CurrentTime < last && !stopRequested_) {
    const double next = StoredPrecision(rec_.CurrentTime + rec_.RunStep);
    if (!(next < target)) break;
    if (!(next > static_cast<double>(rec_.CurrentTime))) {  // the step is lost against the time
      stopRequested_ = true;
      break;
    }
    rec_.CurrentTime = next;
    circuitUnchanged_ = unchanged;
    SolveTimePoint();
    circuitUnchanged_ = false;
    unchanged = linear;
    if (linear && --untilEscapeTest == 0) {
      untilEscapeTest = PointsPerEscapeTest;
      if (control_.EscapeTaken()) stopRequested_ = true;
      unchanged = false;
    }
  }
  rec_.RunStep = target - rec_.CurrentTime;
  rec_.CurrentTime = target;
}

}  // namespace transient
