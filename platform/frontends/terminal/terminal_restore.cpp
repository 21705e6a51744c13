/*
 * Keeps one process-wide record of how to put the terminal back, and uses it from signal handlers,
 * the exit and terminate hooks and the normal Disarm. Arm fills the record and installs the
 * handlers; RestoreNow does the restoring for all of these paths and does nothing while armed is
 * 0. Ending paths clear armed afterwards, so the terminal is not restored twice, while a
 * suspension leaves it set.
 */
#include "platform/frontends/terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace platform::terminal::restore {

namespace {

constexpr std::size_t kSequenceRoom = 512;
// The saved actions in previous follow the order of this list, and SignalIndex links the two.
constexpr int kAllSignals[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGSEGV, SIGBUS,
                               SIGFPE, SIGILL,  SIGABRT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kSignalCount = static_cast<int>(sizeof(kAllSignals) / sizeof(kAllSignals[0]));

// The one process-wide record: signal handlers cannot reach an object, so what they
// need lives here, written only while no handler is installed.
struct Record {
  volatile sig_atomic_t armed = 0;
  int fd = -1;
  int wakeFd = -1;
  termios original{};
  termios raw{};
  char leave[kSequenceRoom]{};
  std::size_t leaveLength = 0;
  char enter[kSequenceRoom]{};
  std::size_t enterLength = 0;
  struct sigaction previous[kSignalCount]{};
  bool hooksInstalled = false;
  std::terminate_handler previousTerminate = nullptr;
};

Record& TheRecord() {
  static Record record;
  return record;
}

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

void Wake(char what) {
  const Record& r = TheRecord();
  if (r.wakeFd >= 0) {
    const ssize_t ignored = write(r.wakeFd, &what, 1);
    (void)ignored;
  }
}

// OnSignal indexes previous with the result, so it has to be installed for listed signals alone.
int SignalIndex(int sig) {
  for (int i = 0; i < kSignalCount; ++i) {
    if (kAllSignals[i] == sig) return i;
  }
  return -1;
}

void OnSignal(int sig) {
  const int savedErrno = errno;
  Record& r = TheRecord();
  if (sig == SIGWINCH) {
    Wake(kResized);
  } else if (sig == SIGCONT) {
    // Back from a suspension: the program's mode again, and a full redraw.
    if (r.armed) {
      tcsetattr(r.fd, TCSADRAIN, &r.raw);
      WriteAll(r.fd, r.enter, r.enterLength);
    }
    Wake(kResumed);
  } else if (sig == SIGTSTP) {
    // armed stays set here, so that the SIGCONT branch puts the program's mode back after the
    // stop.
    RestoreNow();
    struct sigaction ours {};
    sigaction(SIGTSTP, &r.previous[SignalIndex(SIGTSTP)], &ours);
    // SIGTSTP is blocked while its handler runs; without this unblocking the raise would stay
    // pending instead of stopping the process here.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);  // stops here until SIGCONT
    sigaction(SIGTSTP, &ours, nullptr);
  } else {
    // The program ends: restore, then the signal's own action (or whoever had it).
    RestoreNow();
    r.armed = 0;
    sigaction(sig, &r.previous[SignalIndex(sig)], nullptr);
    // The signal is blocked inside its own handler, so the earlier action receives it when this
    // handler returns.
    raise(sig);
  }
  errno = savedErrno;
}

void OnExit() {
  RestoreNow();
  TheRecord().armed = 0;
}

void OnTerminate() {
  RestoreNow();
  TheRecord().armed = 0;
  const std::terminate_handler next = TheRecord().previousTerminate;
  if (next != nullptr) next();
  // With armed at 0, the SIGABRT raised here finds nothing more to restore.
  std::abort();
}

void InstallSignals() {
  Record& r = TheRecord();
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : kAllSignals) sigaddset(&action.sa_mask, sig);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kAllSignals[i], &action, &r.previous[i]);
    // A signal the program was started to ignore stays ignored.
    if (r.previous[i].sa_handler == SIG_IGN) sigaction(kAllSignals[i], &r.previous[i], nullptr);
  }
}

void RestoreSignals() {
  Record& r = TheRecord();
  for (int i = 0; i < kSignalCount; ++i) sigaction(kAllSignals[i], &r.previous[i], nullptr);
}

std::size_t CopySequence(char* to, std::string_view from) {
  const std::size_t n = from.size() < kSequenceRoom ? from.size() : kSequenceRoom;
  std::memcpy(to, from.data(), n);
  return n;
}

}  // namespace

void Arm(int fd, const termios& original, const termios& raw, std::string_view leave, std::string_view enter,
         int wakeFd) {
  Record& r = TheRecord();
  if (r.armed) Disarm();
  r.fd = fd;
  r.wakeFd = wakeFd;
  r.original = original;
  r.raw = raw;
  r.leaveLength = CopySequence(r.leave, leave);
  r.enterLength = CopySequence(r.enter, enter);
  // An exit hook cannot be withdrawn, so the hooks are set once per process, however often the
  // terminal is armed.
  if (!r.hooksInstalled) {
    r.hooksInstalled = true;
    std::atexit(OnExit);
    r.previousTerminate = std::set_terminate(OnTerminate);
  }
  InstallSignals();
  // Set last, so that RestoreNow cannot act on a half-filled record.
  r.armed = 1;
}

void Disarm() {
  Record& r = TheRecord();
  if (!r.armed) return;
  // Has to come before armed is cleared, or it would return at once.
  RestoreNow();
  r.armed = 0;
  RestoreSignals();
  r.wakeFd = -1;
}

void RestoreNow() {
  const Record& r = TheRecord();
  if (!r.armed) return;
  // The leave sequence goes first: TCSADRAIN lets output already written drain before the mode
  // changes.
  WriteAll(r.fd, r.leave, r.leaveLength);
  tcsetattr(r.fd, TCSADRAIN, &r.original);
}

}  // namespace platform::terminal::restore
