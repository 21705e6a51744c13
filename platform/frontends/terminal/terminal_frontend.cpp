/*
 * Shows a machine's text or graphics screen in a terminal and hands it the keys typed there.
 * WaitForKey, Poll and Delay share two steps: Collect moves bytes from the tty through the key
 * decoder to the machine, and Present builds a frame in one string and writes it. Drawing relies
 * on records of what was last shown, which have to be dropped whenever the real screen is cleared.
 * Start comes first, since it enters the terminal mode; Stop leaves it and may print a last unseen
 * screen.
 */
#include "platform/frontends/terminal/terminal_frontend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "base/codepage.h"
#include "platform/frontends/terminal/cell_painter.h"
#include "platform/frontends/terminal/key_decoder.h"
#include "platform/frontends/terminal/pixel_picture.h"
#include "platform/frontends/terminal/reply_parser.h"
#include "platform/frontends/terminal/screen_layout.h"
#include "platform/frontends/terminal/symbol_art.h"
#include "platform/frontends/terminal/terminal_colour.h"
#include "platform/frontends/terminal/text_cells.h"
#include "platform/frontends/terminal/tty_session.h"
#include "platform/machine/machine.h"

namespace platform {

namespace {

using namespace terminal;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Frames while the program computes: text at most 30 a second, character art 10,
// sixel pictures 4 and the graphics protocol's (about a megabyte each) 2.  Keys
// are looked at every 5 ms.
constexpr milliseconds kTextFrame{33};
constexpr milliseconds kArtFrame{100};
constexpr milliseconds kSixelFrame{250};
constexpr milliseconds kKittyFrame{500};
constexpr milliseconds kInputCheck{5};
constexpr milliseconds kReplyWait{250};
// Tones at least this long ring the bell (the error tone; the console's bell
// character); the short choice tones stay silent.
constexpr int kBellTone = 100;
constexpr milliseconds kBellGap{300};
// Pictures are 4:3 on the monitor whatever their pixel count.
constexpr double kPictureAspect = 4.0 / 3.0;
constexpr double kAssumedCellAspect = 0.5;

// The text screen's last row shows nothing: blanks on black.
bool BottomRowBlank(const std::vector<TermCell>& cells) {
  // With 25 rows of 80 this is cell 1920, so cells 1920 to 1999 are tested. The foreground is
  // ignored, since a blank shows none.
  const std::size_t first = static_cast<std::size_t>((TextScreen::kRows - 1) * TextScreen::kColumns);
  return std::all_of(cells.begin() + static_cast<std::ptrdiff_t>(first), cells.end(), [](const TermCell& c) {
    return c.bg == 0 && (c.ch <= U' ' || c.ch == U'\u00A0');
  });
}

// Rounds up, so that a wait does not end just before its moment: 4.3 ms gives 5. A moment already
// past, or less than a whole millisecond away, gives 0.
int MsUntil(Clock::time_point when, Clock::time_point now) {
  const auto ms = std::chrono::duration_cast<milliseconds>(when - now).count();
  return ms <= 0 ? 0 : static_cast<int>(ms) + 1;
}

// The choice of pixel graphics and the colour mode outlast a Stop, so a later Start redraws
// without asking the terminal again.
class TerminalFrontend final : public Frontend {
 public:
  TerminalFrontend(const ProgramInfo& info, std::unique_ptr<TtySession> tty)
      : program_(info.name), tty_(std::move(tty)) {
    colourMode_ = ChooseColourMode(std::getenv("COLORTERM"), tty_->Description().colours);
  }

  std::string Name() const override { return "terminal"; }

  void Start(Machine& machine) override {
    tty_->Enter();
    if (!asked_) AskTerminal();
    fullRedraw_ = true;
    Present(machine);
  }

  void Stop(Machine& machine) override {
    if (!tty_->Entered()) return;
    // The picture is removed while its screen is still up; the unread text is written after Leave,
    // so that it lands on the terminal's own screen.
    if (picture_) tty_->Write(picture_->ClearSequence());
    tty_->Leave();
    KeepUnreadScreen(machine);
  }

  void WaitForKey(Machine& machine) override {
    for (;;) {
      if (Collect(machine, Clock::now()) || Halting()) return;
      Present(machine);
      // A screen counts as seen once the program waits for a key with it showing; KeepUnreadScreen
      // compares with this copy.
      RememberSeenScreen(machine);
      // With a partial key sequence pending, the wait ends when its time is up, so that a lone
      // Escape gets through; otherwise -1 sets no deadline.
      tty_->Wait(escapeWaiting_ ? MsUntil(escapeSince_ + milliseconds(kLoneEscapeMs), Clock::now()) : -1);
    }
  }

  void Poll(Machine& machine) override {
    const Clock::time_point now = Clock::now();
    // Keeps calls from a tight loop cheap: within 5 ms of the last check it returns before
    // touching the tty. Frames are considered at these checks too.
    if (now < nextInput_) return;
    nextInput_ = now + kInputCheck;
    Collect(machine, now);
    if (!Halting() && now >= nextFrame_) Present(machine);
  }

  void Delay(Machine& machine, int ms) override {
    // Tone length is the sum of the delays asked for, not clock time: ToneOn, two delays of 60 ms
    // and ToneOff make 120, which reaches kBellTone and rings.
    if (toneHz_ != 0) toneMs_ += ms;
    const Clock::time_point deadline = Clock::now() + milliseconds(ms);
    for (;;) {
      Clock::time_point now = Clock::now();
      Collect(machine, now);
      if (Halting()) return;
      if (now >= nextFrame_) Present(machine);
      now = Clock::now();
      if (now >= deadline) return;
      // Wake for the next frame too: what the program wrote before a long delay shows.
      Clock::time_point wake = std::min(deadline, std::max(nextFrame_, now + milliseconds(1)));
      if (escapeWaiting_) wake = std::min(wake, escapeSince_ + milliseconds(kLoneEscapeMs));
      tty_->Wait(MsUntil(wake, now));
    }
  }

  void ToneOn(int hz) override {
    toneHz_ = hz;
    toneMs_ = 0;
  }

  void ToneOff() override {
    if (toneHz_ != 0 && toneMs_ >= kBellTone) RingBell();
    toneHz_ = 0;
  }

  void ErrorTone() override { RingBell(); }

 private:
  // One bell for one tone, however the tone was announced.
  void RingBell() {
    const Clock::time_point now = Clock::now();
    if (now - lastBell_ < kBellGap) return;
    lastBell_ = now;
    tty_->Write(tty_->Description().ringBell);
  }

  // Asks the terminal which pixel graphics it shows; keys typed meanwhile are kept.
  void AskTerminal() {
    asked_ = true;
    const std::string& term = tty_->Description().name;
    if (term.rfind("linux", 0) == 0) return;  // the console shows no pixels and no such questions
    tty_->Write(ReplyQuestion());
    TerminalReplies replies;
    std::string bytes;
    const Clock::time_point deadline = Clock::now() + kReplyWait;
    // Ends at the attributes answer or after 250 ms. Bytes are gathered across reads, because an
    // answer may arrive in pieces.
    while (!replies.attributesSeen) {
      const Clock::time_point now = Clock::now();
      if (now >= deadline) break;
      tty_->Wait(MsUntil(deadline, now));
      tty_->ReadInput(bytes);
      TakeReplies(bytes, replies);
    }
    input_ += bytes;
    // Sixel first where both work: its palette encoding is far smaller than the
    // uncompressed pixels the graphics protocol is sent as.
    if (replies.sixel) picture_ = std::make_unique<PixelPicture>(PixelProtocol::Sixel);
    else if (replies.kitty) picture_ = std::make_unique<PixelPicture>(PixelProtocol::Kitty);
  }

  // Reads and decodes the keys waiting and hands them to the machine; true if any.
  bool Collect(Machine& machine, Clock::time_point now) {
    // New bytes join whatever the last call could not decode, so a sequence split over two reads
    // is put together here.
    tty_->ReadInput(input_);
    if (tty_->HungUp()) {  // the run ends with status 1
      RequestHalt(1);
      return false;
    }
    // A pending partial sequence keeps input_ non-empty, so a call without new bytes still goes on
    // to check its age.
    if (input_.empty()) return false;
    keys_.clear();
    std::size_t used = DecodeKeys(input_, false, tty_->Description().keys, keys_);
    // The age runs from the last progress: it restarts when bytes were decoded or nothing was
    // pending, and runs on while the same bytes are stuck.
    if (used > 0 || !escapeWaiting_) escapeSince_ = now;
    // Once the rest has waited kLoneEscapeMs it is decoded as final, so that a lone Escape becomes
    // a key instead of the start of a sequence.
    if (used < input_.size() && now - escapeSince_ >= milliseconds(kLoneEscapeMs))
      used += DecodeKeys(std::string_view(input_).substr(used), true, tty_->Description().keys, keys_);
    input_.erase(0, used);
    escapeWaiting_ = !input_.empty();
    // Keys typed while the screen cannot be shown would act unseen: they are dropped.
    if (tooSmall_ && !machine.Graphics().InGraphicsMode()) return false;
    for (const PcKey& key : keys_) machine.PushKey(key.code, key.scan);
    return !keys_.empty();
  }

  void Present(Machine& machine) {
    const Clock::time_point now = Clock::now();
    if (tty_->TakeRedrawRequest()) fullRedraw_ = true;
    const bool graphics = machine.Graphics().InGraphicsMode();
    if (graphics != showingGraphics_) fullRedraw_ = true;
    frame_.clear();
    if (fullRedraw_) {
      size_ = tty_->Size();
      const TerminalDescription& d = tty_->Description();
      if (picture_) frame_ += picture_->ClearSequence();
      frame_ += d.attributesOff + d.clearScreen;
      // The clear wipes the screen, so the records of what it showed are dropped with it; one left
      // standing could make the drawing skip parts that are now blank.
      painter_.Forget();
      messageShown_ = false;
      shownGraphics_.reset();
      cursorColumn_ = -1;
    }
    showingGraphics_ = graphics;
    if (graphics) {
      PresentGraphics(machine.Graphics());
      nextFrame_ = now + (!picture_                                       ? kArtFrame
                          : picture_->Protocol() == PixelProtocol::Sixel ? kSixelFrame
                                                                          : kKittyFrame);
    } else {
      PresentText(machine.Text());
      nextFrame_ = now + kTextFrame;
    }
    fullRedraw_ = false;
    if (!frame_.empty()) tty_->Write(frame_);
  }

  void PresentText(const TextScreen& text) {
    const TerminalDescription& d = tty_->Description();
    const std::optional<Area> area = TextArea(size_.columns, size_.rows);
    tooSmall_ = !area.has_value();
    if (tooSmall_) {
      if (!messageShown_) ShowTooSmall();
      return;
    }
    TextCells(text, cells_);
    const CursorCell cursor = TextCursor(text);
    // First of the 25 rows to show. With a view top of 1, painting starts at cell 80 and a cursor
    // on row 24 lands 23 rows below the area's top.
    const int viewTop = TextViewTop(area->rows, cursor.row, BottomRowBlank(cells_));
    scratch_.clear();
    const bool changed =
        painter_.Paint(std::span<const TermCell>(cells_).subspan(static_cast<std::size_t>(viewTop * TextScreen::kColumns)),
                       TextScreen::kColumns, area->rows, area->left, area->top, colourMode_, scratch_);
    // After a full redraw cursorColumn_ is -1, which no clamped column matches, so the cursor is
    // then placed even if no cell changed.
    if (!changed && cursor.column == cursorColumn_ && cursor.row == cursorRow_) return;
    // The cursor is hidden while cells are painted, so that it is not seen jumping about; a mere
    // cursor move skips this.
    if (changed) frame_ += d.cursorHidden + scratch_;
    AppendCursorTo(frame_, area->left + cursor.column, area->top + cursor.row - viewTop);
    frame_ += d.cursorShown;
    cursorColumn_ = cursor.column;
    cursorRow_ = cursor.row;
  }

  // Centres the message: two lines in 10 rows start at row 4, a 20-byte line in 40 columns at
  // column 10. Lines past the last row are left out.
  void ShowTooSmall() {
    const TerminalDescription& d = tty_->Description();
    const std::vector<std::string> lines = TooSmallMessage(program_, size_.columns, size_.rows);
    frame_ += d.cursorHidden;
    frame_ += d.attributesOff + d.clearScreen;
    const int top = std::max(0, (size_.rows - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < size_.rows; ++i) {
      const int left = std::max(0, (size_.columns - static_cast<int>(lines[i].size())) / 2);
      AppendCursorTo(frame_, left, top + static_cast<int>(i));
      frame_ += lines[i];
    }
    messageShown_ = true;
    // The message was written without the painter, so its record of the screen no longer holds.
    painter_.Forget();
    cursorColumn_ = -1;
  }

  // Draws when the device's generation has changed or a full redraw has reset shownGraphics_.
  // Graphics mode has no too-small state, so keys are accepted again from here.
  void PresentGraphics(const GraphicsDevice& graphics) {
    tooSmall_ = false;
    if (shownGraphics_ && *shownGraphics_ == graphics.Generation()) return;
    shownGraphics_ = graphics.Generation();
    const TerminalDescription& d = tty_->Description();
    const double cellAspect = size_.cellWidth > 0 && size_.cellHeight > 0
                                  ? static_cast<double>(size_.cellWidth) / size_.cellHeight
                                  : kAssumedCellAspect;
    frame_ += d.cursorHidden;
    cursorColumn_ = -1;
    if (picture_) {
      // One row is kept free: a picture that reaches the last row would scroll the screen.
      const Area area = PictureArea(size_.columns, std::max(1, size_.rows - 1), kPictureAspect, cellAspect);
      frame_ += picture_->ClearSequence();
      AppendCursorTo(frame_, area.left, area.top);
      picture_->Render(graphics, area.columns, area.rows, size_.cellWidth, size_.cellHeight, frame_);
    } else {
      const Area area = PictureArea(size_.columns, size_.rows, kPictureAspect, cellAspect);
      // cells_ also serves the text screen. A switch between the two forces a full redraw, so the
      // painter does not compare one with the other.
      art_.Render(graphics, area.columns, area.rows, cells_);
      painter_.Paint(cells_, area.columns, area.rows, area.left, area.top, colourMode_, frame_);
    }
    frame_ += d.attributesOff;
  }

  // Copies the codes without their colours, so a change of colour alone does not count as unread
  // later. Screen positions are 1-based, the copy 0-based.
  void RememberSeenScreen(const Machine& machine) {
    seenGraphics_ = machine.Graphics().InGraphicsMode();
    seenCodes_.resize(static_cast<std::size_t>(TextScreen::kColumns * TextScreen::kRows));
    std::size_t i = 0;
    for (int row = 1; row <= TextScreen::kRows; ++row)
      for (int column = 1; column <= TextScreen::kColumns; ++column) seenCodes_[i++] = machine.Text().At(column, row).ch;
  }

  // A text screen the program wrote just before it ended (a fatal message, the file
  // picker's last word) would vanish with the alternate screen: it is written out
  // on the terminal's own screen instead, as it stays on a PC's screen.
  void KeepUnreadScreen(const Machine& machine) {
    if (machine.Graphics().InGraphicsMode()) return;
    std::vector<std::string> rows;
    // Without a seen text screen to compare with, whatever stands there counts as unread.
    bool changed = seenGraphics_ || seenCodes_.empty();
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      std::string codes;
      for (int column = 1; column <= TextScreen::kColumns; ++column) {
        const std::uint8_t code = machine.Text().At(column, row).ch;
        if (!seenCodes_.empty() &&
            seenCodes_[static_cast<std::size_t>((row - 1) * TextScreen::kColumns + column - 1)] != code)
          changed = true;
        codes += static_cast<char>(code == 0 ? ' ' : code);
      }
      while (!codes.empty() && (codes.back() == ' ' || static_cast<std::uint8_t>(codes.back()) == 255)) codes.pop_back();
      rows.push_back(base::CodesToUtf8(codes));
    }
    if (!changed) return;
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::size_t first = 0;
    while (first < rows.size() && rows[first].empty()) ++first;
    std::string out;
    for (std::size_t i = first; i < rows.size(); ++i) out += rows[i] + "\n";
    tty_->Write(out);
  }

  std::string program_;
  std::unique_ptr<TtySession> tty_;
  ColourMode colourMode_ = ColourMode::Ansi16;
  bool asked_ = false;
  std::unique_ptr<PixelPicture> picture_;  // null: character art
  SymbolArt art_;
  CellPainter painter_;
  std::vector<TermCell> cells_;
  std::string frame_;
  std::string scratch_;
  TerminalSize size_;
  bool fullRedraw_ = true;
  bool showingGraphics_ = false;
  std::optional<std::uint64_t> shownGraphics_;
  bool tooSmall_ = false;
  bool messageShown_ = false;
  int cursorColumn_ = -1;
  int cursorRow_ = -1;
  Clock::time_point nextFrame_{};
  Clock::time_point nextInput_{};

  std::string input_;
  std::vector<PcKey> keys_;
  bool escapeWaiting_ = false;
  Clock::time_point escapeSince_{};

  int toneHz_ = 0;
  int toneMs_ = 0;
  Clock::time_point lastBell_{};

  bool seenGraphics_ = false;
  std::vector<std::uint8_t> seenCodes_;
};

}  // namespace

// The front-end takes ownership of the tty. Opening and entering are separate steps: the program's
// terminal mode begins with Start.
std::unique_ptr<Frontend> MakeTerminalFrontend(const ProgramInfo& info, std::string& why) {
  std::unique_ptr<TtySession> tty = TtySession::Open(why);
  if (!tty) return nullptr;
  return std::make_unique<TerminalFrontend>(info, std::move(tty));
}

}  // namespace platform
