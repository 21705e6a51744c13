// What the graph on the graphics screen shows, published by the program as plain
// numbers for the front-ends to read out beside the screen (the values under the
// pointer, a table of them): the machine knows no circuits, only columns of values
// or points with values.  Storage is reserved once; publishing a value allocates
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class GraphReadout {
 public:
  static constexpr int kColumns = 640;  // the graphics screen's pixel columns
  static constexpr int kSeries = 16;    // values per column
  static constexpr int kValues = 5;     // values per point
  static constexpr int kPoints = 8192;  // points kept (a longer locus is thinned)

  enum class Kind { None, Columns, Points };

  GraphReadout();

  // Nothing is read out until the next Start.
  void Clear();

  // A graph of columns: x per pixel column, series of values over them.
  void StartColumns(const std::string& xName, const std::string& xUnit);
  // The next series; its index, or -1 when kSeries are in use.
  int AddSeries(const std::string& name, const std::string& unit);
  void SetX(int column, double x);
  void SetValue(int series, int column, double value);

  // A graph of points at screen places, each with kValues values named here (an
  // empty name: not shown); the first tableValues of them are the columns of Csv,
  // the rest are only read out.
  void StartPoints(const std::array<std::string, kValues>& names, const std::array<std::string, kValues>& units,
                   int tableValues = kValues);
  // A point that lands on the pixel of the last one is not kept; with kPoints kept,
  // every second is dropped and from then on only every second is taken.
  void AddPoint(int x, int y, const std::array<double, kValues>& values);

  Kind Shown() const { return kind_; }
  // Bumped by Start and Clear.
  std::uint64_t Generation() const { return generation_; }

  // The readout at a screen pixel: the column's x and values, or the point nearest;
  // empty where nothing is read out.
  std::string TextAt(int x, int y) const;
  // Where a marker is pinned: a pixel of the graphics screen.
  struct Place {
    int x = 0;
    int y = 0;
  };
  // From the readout at a to the one at b, UTF-8: the difference of x and of each
  // series (of each value of the nearest points), "\u0394name value unit" each; empty
  // where either has no readout.
  std::string DifferenceText(Place a, Place b) const;
  // Every column or point as CSV, a header line first ("name [unit]"), numbers in
  // full precision; empty when nothing is shown.
  std::string Csv() const;

  // For tests and the front-ends' own checks.
  int PointCount() const { return static_cast<int>(points_.size()); }
  int SeriesCount() const { return seriesCount_; }

 private:
  struct Name {
    std::string name;
    std::string unit;
  };
  struct Point {
    int x;
    int y;
    std::array<double, kValues> values;
  };
  double& Value(int series, int column) {
    return values_[static_cast<std::size_t>(series) * kColumns + static_cast<std::size_t>(column)];
  }
  double ValueAt(int series, int column) const {
    return values_[static_cast<std::size_t>(series) * kColumns + static_cast<std::size_t>(column)];
  }
  void Thin();
  const Point* Nearest(int x, int y) const;

  Kind kind_ = Kind::None;
  std::uint64_t generation_ = 0;
  Name x_;
  std::array<Name, kSeries> series_;
  int seriesCount_ = 0;
  std::vector<double> xs_;      // kColumns, NaN where no value
  std::vector<double> values_;  // kSeries x kColumns, NaN where no value
  std::array<Name, kValues> pointNames_;
  int tableValues_ = kValues;
  std::vector<Point> points_;   // capacity kPoints
  int stride_ = 1;              // every stride_-th point offered is kept
  long long offered_ = 0;
};

}  // namespace platform
