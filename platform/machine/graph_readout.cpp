/*
 * Holds one graph as plain numbers, either a table of columns or a list of points, and turns it
 * into text on request. A Start call clears the old graph and sets the kind; data offered for the
 * other kind are dropped, and the readers choose their branch by it. In a column graph NaN marks
 * an empty cell, which the readers leave out. Points are thinned as they arrive, and a pixel is
 * answered from the nearest one kept.
 */
#include "platform/machine/graph_readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Six significant digits: what a reader takes in at a glance.
void AppendShort(std::string& out, double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  out += text;
}

// Seventeen significant digits are enough to read the same double back from the text.
void AppendFull(std::string& out, double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  out += text;
}

// The gap goes in front of every entry but the first, giving for example "f 50 Hz  U 230 V".
void AppendNamed(std::string& out, const std::string& name, double v, const std::string& unit) {
  if (!out.empty()) out += "  ";
  out += name;
  out += ' ';
  AppendShort(out, v);
  if (!unit.empty()) {
    out += ' ';
    out += unit;
  }
}

// No comma is put at the start of the text or of a line, so a header needs no special case for its
// first name.
void AppendHeader(std::string& out, const std::string& name, const std::string& unit) {
  if (!out.empty() && out.back() != '\n') out += ',';
  out += name;
  if (!unit.empty()) out += " [" + unit + "]";
}

}  // namespace

GraphReadout::GraphReadout() : xs_(kColumns, kNone), values_(static_cast<std::size_t>(kSeries) * kColumns, kNone) {
  points_.reserve(kPoints);
}

void GraphReadout::Clear() {
  kind_ = Kind::None;
  seriesCount_ = 0;
  // Everything is emptied in place: the vectors keep their storage, so a new graph needs no new
  // allocation for its numbers. The old series names stay in series_ but are out of reach with
  // seriesCount_ at 0.
  std::fill(xs_.begin(), xs_.end(), kNone);
  std::fill(values_.begin(), values_.end(), kNone);
  points_.clear();
  stride_ = 1;
  offered_ = 0;
  ++generation_;
}

void GraphReadout::StartColumns(const std::string& xName, const std::string& xUnit) {
  Clear();
  kind_ = Kind::Columns;
  x_ = Name{xName, xUnit};
}

// A new series starts out empty, since Clear filled the whole table with NaN. The returned index
// is the one SetValue expects.
int GraphReadout::AddSeries(const std::string& name, const std::string& unit) {
  if (kind_ != Kind::Columns || seriesCount_ == kSeries) return -1;
  series_[static_cast<std::size_t>(seriesCount_)] = Name{name, unit};
  ++generation_;
  return seriesCount_++;
}

// A column whose x is never set is left out of TextAt, DifferenceText and Csv, even if its series
// have values.
void GraphReadout::SetX(int column, double x) {
  if (kind_ == Kind::Columns && column >= 0 && column < kColumns) xs_[static_cast<std::size_t>(column)] = x;
}

void GraphReadout::SetValue(int series, int column, double value) {
  if (kind_ != Kind::Columns || series < 0 || series >= seriesCount_ || column < 0 || column >= kColumns) return;
  Value(series, column) = value;
}

void GraphReadout::StartPoints(const std::array<std::string, kValues>& names,
                               const std::array<std::string, kValues>& units, int tableValues) {
  Clear();
  kind_ = Kind::Points;
  tableValues_ = std::clamp(tableValues, 0, kValues);
  for (int i = 0; i < kValues; ++i)
    pointNames_[static_cast<std::size_t>(i)] = Name{names[static_cast<std::size_t>(i)], units[static_cast<std::size_t>(i)]};
}

// Keeps the points at 0, 2, 4 and so on, moving them down in place; `kept` never passes `i`, so no
// unread point is overwritten. A full list of 8192 shrinks to 4096 and the stride goes from 1 to
// 2, then to 4 at the next thinning.
void GraphReadout::Thin() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < points_.size(); i += 2) points_[kept++] = points_[i];
  points_.resize(kept);
  stride_ *= 2;
}

void GraphReadout::AddPoint(int x, int y, const std::array<double, kValues>& values) {
  if (kind_ != Kind::Points) return;
  // The count includes points that are not kept, so with a stride of 4 the offers numbered 0, 4, 8
  // pass. It must advance before any other test, or the spacing would depend on what was dropped.
  if (offered_++ % stride_ != 0) return;
  if (!points_.empty() && points_.back().x == x && points_.back().y == y) return;
  // Thinning before the push keeps the size within the reserved kPoints, so the push does not
  // reallocate.
  if (points_.size() == static_cast<std::size_t>(kPoints)) Thin();
  points_.push_back(Point{x, y, values});
}

// Compares squared distances, which order the points as the true ones would. Of equally near
// points the earliest kept wins; the result is null when there are none, and the pointer holds
// only until points_ changes.
const GraphReadout::Point* GraphReadout::Nearest(int x, int y) const {
  const Point* best = nullptr;
  long long bestDistance = 0;
  for (const Point& p : points_) {
    const long long dx = p.x - x;
    const long long dy = p.y - y;
    const long long d = dx * dx + dy * dy;
    if (best == nullptr || d < bestDistance) {
      best = &p;
      bestDistance = d;
    }
  }
  return best;
}

// Always b minus a: x values of 100 at a and 150 at b read 50, and swapping the places gives -50.
// A series with no value at either place is left out, while a missing x at either place empties
// the whole text.
std::string GraphReadout::DifferenceText(Place a, Place b) const {
  static const std::string kDelta = "\xCE\x94";  // U+0394
  std::string out;
  if (kind_ == Kind::Columns) {
    auto has = [this](Place p) {
      return p.x >= 0 && p.x < kColumns && !std::isnan(xs_[static_cast<std::size_t>(p.x)]);
    };
    if (!has(a) || !has(b)) return out;
    AppendNamed(out, kDelta + x_.name, xs_[static_cast<std::size_t>(b.x)] - xs_[static_cast<std::size_t>(a.x)],
                x_.unit);
    for (int s = 0; s < seriesCount_; ++s) {
      const double va = ValueAt(s, a.x);
      const double vb = ValueAt(s, b.x);
      const Name& n = series_[static_cast<std::size_t>(s)];
      if (!std::isnan(va) && !std::isnan(vb)) AppendNamed(out, kDelta + n.name, vb - va, n.unit);
    }
  } else if (kind_ == Kind::Points) {
    const Point* pa = Nearest(a.x, a.y);
    const Point* pb = Nearest(b.x, b.y);
    if (pa == nullptr || pb == nullptr) return out;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kValues); ++i) {
      const Name& n = pointNames_[i];
      if (!n.name.empty()) AppendNamed(out, kDelta + n.name, pb->values[i] - pa->values[i], n.unit);
    }
  }
  return out;
}

// For columns only x matters and y is ignored; for points both choose the nearest. With no graph
// started the pointer below is null and the text stays empty.
std::string GraphReadout::TextAt(int x, int y) const {
  std::string out;
  if (kind_ == Kind::Columns) {
    if (x < 0 || x >= kColumns || std::isnan(xs_[static_cast<std::size_t>(x)])) return out;
    AppendNamed(out, x_.name, xs_[static_cast<std::size_t>(x)], x_.unit);
    for (int s = 0; s < seriesCount_; ++s) {
      const double v = ValueAt(s, x);
      if (!std::isnan(v))
        AppendNamed(out, series_[static_cast<std::size_t>(s)].name, v, series_[static_cast<std::size_t>(s)].unit);
    }
  } else if (const Point* best = kind_ == Kind::Points ? Nearest(x, y) : nullptr) {
    for (int i = 0; i < kValues; ++i) {
      const Name& n = pointNames_[static_cast<std::size_t>(i)];
      if (!n.name.empty()) AppendNamed(out, n.name, best->values[static_cast<std::size_t>(i)], n.unit);
    }
  }
  return out;
}

std::string GraphReadout::Csv() const {
  std::string out;
  if (kind_ == Kind::Columns) {
    AppendHeader(out, x_.name, x_.unit);
    for (int s = 0; s < seriesCount_; ++s)
      AppendHeader(out, series_[static_cast<std::size_t>(s)].name, series_[static_cast<std::size_t>(s)].unit);
    out += '\n';
    for (int c = 0; c < kColumns; ++c) {
      if (std::isnan(xs_[static_cast<std::size_t>(c)])) continue;
      AppendFull(out, xs_[static_cast<std::size_t>(c)]);
      for (int s = 0; s < seriesCount_; ++s) {
        // The comma is written even when the value is missing, so later values stay under their
        // own headers: a row with an empty first series reads "50,,3".
        out += ',';
        if (!std::isnan(ValueAt(s, c))) AppendFull(out, ValueAt(s, c));
      }
      out += '\n';
    }
  } else if (kind_ == Kind::Points) {
    for (int i = 0; i < tableValues_; ++i) {
      const Name& n = pointNames_[static_cast<std::size_t>(i)];
      if (!n.name.empty()) AppendHeader(out, n.name, n.unit);
    }
    out += '\n';
    for (const Point& p : points_) {
      // The first value may be unnamed and skipped, so the comma depends on what was written in
      // this row, not on `i` being 0. The header skips the same unnamed values, which keeps both
      // aligned.
      bool first = true;
      for (int i = 0; i < tableValues_; ++i) {
        if (pointNames_[static_cast<std::size_t>(i)].name.empty()) continue;
        if (!first) out += ',';
        first = false;
        AppendFull(out, p.values[static_cast<std::size_t>(i)]);
      }
      out += '\n';
    }
  }
  return out;
}

}  // namespace platform
