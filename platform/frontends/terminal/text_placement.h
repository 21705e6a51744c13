// Where the texts of the graphics screen go among the cells of its character art.
// A cell is wider than a glyph in a small terminal, so texts written side by side
// in the picture would run into each other and texts on nearby pixel rows would
// fall on one cell row.  The texts are therefore laid out as phrases:
//
// - The strings written on one pixel row that touch or nearly touch (less than two
//   glyphs apart) form one phrase, their glyphs on one grid of cells as in the
//   picture; a string whose letters would fall on the last letters of one written
//   before goes right until they are clear (one that lies over another covers it,
//   as in the picture); blanks left between them show as blanks.  A string of
//   blanks only (the annotation editor writes each typed blank alone) shows only
//   between other strings of its phrase.
// - A phrase begins in the cell its first glyph's left edge falls in, as far left
//   as it must to end in the last cell at the latest: none is cut at the right edge.
// - Phrases go on the cell row their middle falls in, taken in the order of their
//   pixel rows, left to right; one that would touch a phrase already placed on that
//   row goes to the nearest row where it touches none, below first.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::terminal {

// What a glyph of a string shows.
enum class GlyphShows : std::uint8_t {
  kLetter,  // a character with ink, still showing
  kBlank,   // a blank
  kHidden,  // no longer showing (cleared or drawn over): its cell keeps the art
};

// A string the graphics device wrote.
struct WrittenText {
  int left = 0;  // screen pixels of its first glyph's top-left corner
  int top = 0;
  std::vector<GlyphShows> glyphs;
};

// A cell that shows text: glyph `index` of text `text`, or a blank between two
// texts of a phrase (text -1).  Blanks come after the glyphs left of them.
struct TextCell {
  int column = 0;
  int row = 0;
  int text = -1;
  int index = 0;
};

class TextPlacement {
 public:
  // Lays out the texts of a width x height pixel screen on columns x rows cells;
  // glyphs are glyphSize pixels square.
  void Place(const std::vector<WrittenText>& texts, int width, int height, int columns, int rows, int glyphSize);
  const std::vector<TextCell>& Cells() const { return cells_; }

 private:
  struct Phrase {
    int top = 0;
    int left = 0;                  // pixels of its first slot
    std::vector<int> slotText;     // per slot: the text shown, -1 none
    std::vector<int> slotIndex;    // and its glyph
    std::vector<GlyphShows> slot;  // what the slot shows (kHidden also for empty ones)
    int first = 0;                 // the slots shown
    int last = -1;
    int firstMember = 0;           // its texts: order_[firstMember ...]
    int members = 0;
  };
  // How far a text moves right to clear the letters it touches.
  static constexpr int kMostNudge = 2;
  void BuildPhrases(const std::vector<WrittenText>& texts, int glyphSize);
  void AddToPhrase(Phrase& phrase, const WrittenText& text, int textIndex, int glyphSize) const;

  std::vector<TextCell> cells_;
  std::vector<Phrase> phrases_;
  std::vector<int> order_;
  std::vector<int> members_;
  std::vector<bool> blanksOnly_;  // per text: written as blanks only
  std::vector<bool> taken_;
};

}  // namespace platform::terminal
