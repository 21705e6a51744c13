#include "platform/frontends/terminal/text_placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::terminal {

namespace {

int Rank(GlyphShows g) {
  switch (g) {
    case GlyphShows::kLetter: return 2;
    case GlyphShows::kBlank: return 1;
    case GlyphShows::kHidden: break;
  }
  return 0;
}

bool BlanksOnly(const WrittenText& t) {
  return !t.glyphs.empty() &&
         std::all_of(t.glyphs.begin(), t.glyphs.end(), [](GlyphShows g) { return g == GlyphShows::kBlank; });
}

bool HasLetter(const WrittenText& t) {
  return std::find(t.glyphs.begin(), t.glyphs.end(), GlyphShows::kLetter) != t.glyphs.end();
}

}  // namespace

void TextPlacement::AddToPhrase(Phrase& p, const WrittenText& text, int textIndex, int glyphSize) const {
  const int count = static_cast<int>(text.glyphs.size());
  const int aligned = std::max(0, static_cast<int>(std::lround(static_cast<double>(text.left - p.left) / glyphSize)));
  // A text that just touches letters written before it (a value written where a
  // label's last glyphs end) moves right until its letters are clear; one that lies
  // over them (a shorter message written over a longer one) covers them, as it does
  // in the picture.
  const auto clashes = [&](int from) {
    for (int i = 0; i < count; ++i) {
      const auto s = static_cast<std::size_t>(from + i);
      if (text.glyphs[static_cast<std::size_t>(i)] == GlyphShows::kLetter && s < p.slot.size() &&
          p.slotText[s] >= 0 && p.slot[s] == GlyphShows::kLetter)
        return true;
    }
    return false;
  };
  int at = aligned;
  while (at - aligned <= kMostNudge && clashes(at)) ++at;
  if (at - aligned > kMostNudge) at = aligned;
  if (static_cast<int>(p.slot.size()) < at + count) {
    const auto slots = static_cast<std::size_t>(at + count);
    p.slot.resize(slots, GlyphShows::kHidden);
    p.slotText.resize(slots, -1);
    p.slotIndex.resize(slots, 0);
  }
  for (int i = 0; i < count; ++i) {
    const auto s = static_cast<std::size_t>(at + i);
    const GlyphShows g = text.glyphs[static_cast<std::size_t>(i)];
    const bool covers = g == GlyphShows::kLetter && p.slot[s] == GlyphShows::kLetter;
    if (p.slotText[s] >= 0 && Rank(g) <= Rank(p.slot[s]) && !covers) continue;
    p.slot[s] = g;
    p.slotText[s] = textIndex;
    p.slotIndex[s] = i;
  }
}

void TextPlacement::BuildPhrases(const std::vector<WrittenText>& texts, int glyphSize) {
  phrases_.clear();
  members_.clear();
  order_.resize(texts.size());
  std::iota(order_.begin(), order_.end(), 0);
  blanksOnly_.resize(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) blanksOnly_[i] = BlanksOnly(texts[i]);
  std::erase_if(order_, [&](int i) {
    return !blanksOnly_[static_cast<std::size_t>(i)] && !HasLetter(texts[static_cast<std::size_t>(i)]);
  });
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    const WrittenText& x = texts[static_cast<std::size_t>(a)];
    const WrittenText& y = texts[static_cast<std::size_t>(b)];
    return x.top != y.top ? x.top < y.top : x.left < y.left;
  });
  // The phrases, each a run of order_ from its first member.
  long long phraseEnd = 0;  // pixels right of the phrase's last glyph
  for (std::size_t k = 0; k < order_.size(); ++k) {
    const WrittenText& t = texts[static_cast<std::size_t>(order_[k])];
    const long long end = t.left + static_cast<long long>(t.glyphs.size()) * glyphSize;
    if (phrases_.empty() || phrases_.back().top != t.top || t.left >= phraseEnd + 2LL * glyphSize) {
      phrases_.push_back(Phrase{});
      phrases_.back().top = t.top;
      phrases_.back().left = t.left;
      phrases_.back().firstMember = static_cast<int>(k);
      phraseEnd = end;
    }
    phrases_.back().members = static_cast<int>(k) - phrases_.back().firstMember + 1;
    phraseEnd = std::max(phraseEnd, end);
  }
  for (Phrase& p : phrases_) {
    // Its texts in the order they were written, so that a later one covers an earlier.
    members_.assign(order_.begin() + p.firstMember, order_.begin() + p.firstMember + p.members);
    std::sort(members_.begin(), members_.end());
    for (const int i : members_) AddToPhrase(p, texts[static_cast<std::size_t>(i)], i, glyphSize);
    // It shows from its first to its last glyph of a text with letters; blanks
    // written alone show only in between.
    p.first = 0;
    p.last = -1;
    for (int s = 0; s < static_cast<int>(p.slot.size()); ++s) {
      const int owner = p.slotText[static_cast<std::size_t>(s)];
      if (owner < 0 || p.slot[static_cast<std::size_t>(s)] == GlyphShows::kHidden ||
          blanksOnly_[static_cast<std::size_t>(owner)])
        continue;
      if (p.last < 0) p.first = s;
      p.last = s;
    }
  }
  std::erase_if(phrases_, [](const Phrase& p) { return p.last < 0; });
}

void TextPlacement::Place(const std::vector<WrittenText>& texts, int width, int height, int columns, int rows,
                          int glyphSize) {
  cells_.clear();
  if (width <= 0 || height <= 0 || columns <= 0 || rows <= 0 || glyphSize <= 0) return;
  BuildPhrases(texts, glyphSize);
  taken_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), false);
  const auto freeAt = [&](int row, int from, int to) {  // cells from..to, inclusive
    for (int c = std::max(from, 0); c <= std::min(to, columns - 1); ++c)
      if (taken_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)])
        return false;
    return true;
  };
  for (const Phrase& p : phrases_) {
    const int cellsWide = p.last - p.first + 1;
    // From the cell its first glyph's left edge falls in, unless that would cut it
    // at the right edge.
    const long long leftPx = p.left + static_cast<long long>(p.first) * glyphSize;
    const int column = std::clamp(static_cast<int>(leftPx * columns / width), 0, std::max(0, columns - cellsWide));
    const int wanted = std::clamp(static_cast<int>(static_cast<long long>(p.top + glyphSize / 2) * rows / height),
                                  0, rows - 1);
    // One blank kept on either side from other phrases.
    int row = wanted;
    for (int d = 0; d < rows; ++d) {
      if (wanted + d < rows && freeAt(wanted + d, column - 1, column + cellsWide)) {
        row = wanted + d;
        break;
      }
      if (d > 0 && wanted - d >= 0 && freeAt(wanted - d, column - 1, column + cellsWide)) {
        row = wanted - d;
        break;
      }
    }
    for (int s = p.first; s <= p.last; ++s) {
      const int c = column + s - p.first;
      if (c >= columns) break;
      taken_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] = true;
      const auto slot = static_cast<std::size_t>(s);
      if (p.slotText[slot] < 0) cells_.push_back(TextCell{c, row, -1, 0});
      else if (p.slot[slot] != GlyphShows::kHidden) cells_.push_back(TextCell{c, row, p.slotText[slot], p.slotIndex[slot]});
    }
  }
}

}  // namespace platform::terminal
