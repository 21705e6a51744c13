/*
 * Holds the terminal for the program: finds it, switches its mode, passes bytes both ways and
 * reports its size. Open does all that can fail before an object exists; Enter and Leave then
 * bracket the time in raw mode. A pipe carries wake-ups: its write end goes to the restore code,
 * its read end is polled beside the keys. DrainWake turns what arrives there into redraw_, which
 * TakeRedrawRequest hands out once.
 */
#include "platform/frontends/terminal/tty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/frontends/terminal/terminal_restore.h"

namespace platform::terminal {

namespace {

// ISIG stays set and the output flags are untouched; only input translation, echo and line editing
// go.
termios RawMode(const termios& original) {
  termios raw = original;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  // Ctrl-C, Ctrl-\ and Ctrl-Z keep their signals; the handlers put the terminal back.
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 0;  // reads never block: waiting is done with poll
  raw.c_cc[VTIME] = 0;
  return raw;
}

}  // namespace

std::unique_ptr<TtySession> TtySession::Open(std::string& why) {
  int in = 0;
  int out = 1;
  int own = -1;
  if (!isatty(in) || !isatty(out)) {
    own = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (own < 0) {
      why = "standard input and output are not both a terminal, and there is no terminal at /dev/tty";
      return nullptr;
    }
    in = out = own;
  }
  // Closes only the descriptor opened here; 0 and 1 belong to the process.
  const auto fail = [&](std::string reason) {
    why = std::move(reason);
    if (own >= 0) close(own);
    return nullptr;
  };
  TerminalDescription description;
  std::string reason;
  if (!LoadTerminalDescription(out, description, reason)) return fail(reason);
  termios original{};
  if (tcgetattr(in, &original) != 0) return fail("the terminal's mode cannot be read");
  int pipeFds[2];
  // Non-blocking at both ends: DrainWake reads until the pipe is empty, and a full pipe cannot
  // hold up a writer.
  if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return fail("no pipe for the terminal's signals");
  return std::unique_ptr<TtySession>(
      new TtySession(std::move(description), original, in, out, own, pipeFds[0], pipeFds[1]));
}

TtySession::TtySession(TerminalDescription description, const termios& original, int in, int out, int own,
                       int wakeRead, int wakeWrite)
    : description_(std::move(description)),
      in_(in),
      out_(out),
      own_(own),
      original_(original),
      raw_(RawMode(original)),
      wakeRead_(wakeRead),
      wakeWrite_(wakeWrite) {}

TtySession::~TtySession() {
  // Must come first: the way back still needs the terminal open and the pipe valid.
  Leave();
  close(wakeRead_);
  close(wakeWrite_);
  if (own_ >= 0) close(own_);
}

void TtySession::Enter() {
  if (entered_) return;
  const TerminalDescription& d = description_;
  const std::string enter = d.enterScreen + d.keypadOn + d.attributesOff + d.clearScreen;
  std::string leave = d.attributesOff + d.cursorShown + d.keypadOff;
  // Without an alternate screen the program's last screen is cleared away instead.
  leave += d.leaveScreen.empty() ? d.clearScreen : d.leaveScreen;
  // Write bypasses stdio, so text still buffered there would otherwise land on the new screen
  // later.
  std::fflush(stdout);
  // Armed before the mode changes, so a signal in between already finds the way back.
  restore::Arm(out_, original_, raw_, leave, enter, wakeWrite_);
  tcsetattr(in_, TCSADRAIN, &raw_);
  Write(enter);
  entered_ = true;
  // Older wake-ups are dropped, as the cleared screen needs a full redraw anyway.
  DrainWake();
  redraw_ = true;
}

void TtySession::Leave() {
  if (!entered_) return;
  restore::Disarm();
  entered_ = false;
}

// Repeats after partial writes: 5000 bytes of which 4096 are taken leave 904 for the next round. A
// full terminal is waited for in steps of 100 ms.
void TtySession::Write(std::string_view bytes) const {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(out_, p, left);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      if (errno == EAGAIN) {
        pollfd out{out_, POLLOUT, 0};
        poll(&out, 1, 100);
      }
      continue;
    }
    if (n <= 0) return;  // the terminal is gone
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

// Consumes nothing, and a signal can end it early, so callers look for themselves what has come.
void TtySession::Wait(int timeoutMs) const {
  pollfd fds[2] = {{in_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
  poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
}

void TtySession::DrainWake() {
  char buffer[64];
  for (;;) {
    const ssize_t n = read(wakeRead_, buffer, sizeof buffer);
    if (n <= 0) break;
    redraw_ = true;
  }
}

void TtySession::ReadInput(std::string& into) {
  DrainWake();
  pollfd in{in_, POLLIN, 0};
  while (poll(&in, 1, 0) > 0) {
    // No break here: bytes typed before the hang-up are still read below.
    if ((in.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) hungUp_ = true;
    if ((in.revents & POLLIN) == 0) break;
    char buffer[256];
    const ssize_t n = read(in_, buffer, sizeof buffer);
    if (n <= 0) {
      if (n == 0 || errno != EINTR) hungUp_ = true;
      break;
    }
    into.append(buffer, static_cast<std::size_t>(n));
    // Counts what the caller left in the string too; starting from empty it ends at 4352 bytes at
    // most.
    if (into.size() > 4096) break;  // keys come a few at a time; leave the rest for later
  }
}

bool TtySession::TakeRedrawRequest() {
  DrainWake();
  const bool r = redraw_;
  redraw_ = false;
  return r;
}

TerminalSize TtySession::Size() const {
  TerminalSize size;
  winsize ws{};
  // A size of zero keeps the 80 x 24 defaults and also guards the divisions below, which round
  // down: 1283 pixels over 80 columns give 16.
  if (ioctl(out_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    size.columns = ws.ws_col;
    size.rows = ws.ws_row;
    if (ws.ws_xpixel > 0 && ws.ws_ypixel > 0) {
      size.cellWidth = ws.ws_xpixel / ws.ws_col;
      size.cellHeight = ws.ws_ypixel / ws.ws_row;
    }
  }
  return size;
}

}  // namespace platform::terminal
