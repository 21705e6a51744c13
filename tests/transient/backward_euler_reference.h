// An independent backward-Euler solution of a linear circuit that carries the
// inductor currents as unknowns beside the node voltages (modified nodal
// analysis), with the coupled windings sharing their full inductance matrix.
// Units as the engine's: V, mA, kOhm, mS, time units.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

namespace transient_test {

class BackwardEulerReference {
 public:
  BackwardEulerReference(int nodes, int reference) : nodes_(nodes), reference_(reference) {}

  // A voltage u behind the resistance ri (kOhm) from node minus to node plus.
  void Source(int plus, int minus, double u, double ri) { sources_.push_back({plus, minus, u, 1.0 / ri}); }
  void SetVoltage(int source, double u) { sources_[source - 1].u = u; }
  void Resistor(int a, int b, double r) { conductances_.push_back({a, b, 1.0 / r}); }
  void Capacitor(int a, int b, double c) { capacitors_.push_back({a, b, c}); }
  int Inductor(int b, int e, double l, double r) {
    inductors_.push_back({b, e, l, r});
    const int n = static_cast<int>(inductors_.size());
    std::vector<std::vector<double>> grown(n, std::vector<double>(n, 0.0));
    for (int i = 0; i + 1 < n; ++i)
      for (int j = 0; j + 1 < n; ++j) grown[i][j] = lambda_[i][j];
    grown[n - 1][n - 1] = l;
    lambda_ = grown;
    current_.push_back(0.0);
    return n;
  }
  // Mutual inductance m between inductors i and j (numbered from 1).
  void Mutual(int i, int j, double m) {
    lambda_[i - 1][j - 1] += m;
    lambda_[j - 1][i - 1] += m;
  }

  // The operating point: capacitors open, inductors their resistance.
  void OperatingPoint() { Solve(0.0, true); }
  // One backward-Euler step of length h from the last point.
  void Step(double h) { Solve(h, false); }

  double V(int node) const { return voltage_[node]; }
  double I(int inductor) const { return current_[inductor - 1]; }

 private:
  struct Src { int p, m; double u, g; };
  struct Two { int a, b; double value; };
  struct Ind { int b, e; double l, r; };

  int Unknown(int node) const { return node < reference_ ? node - 1 : node - 2; }  // -1 for none

  void Solve(double h, bool dc) {
    const int nv = nodes_ - 1;
    const int ni = static_cast<int>(inductors_.size());
    const int n = nv + ni;
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    auto add = [&](int node, int col, double x) {
      if (node != reference_) a[Unknown(node)][col] += x;
    };
    auto conductance = [&](int p, int q, double g) {
      if (p != reference_) { add(p, Unknown(p), g); if (q != reference_) add(p, Unknown(q), -g); }
      if (q != reference_) { add(q, Unknown(q), g); if (p != reference_) add(q, Unknown(p), -g); }
    };
    auto rhs = [&](int node, double j) { add(node, n, j); };
    for (const Two& r : conductances_) conductance(r.a, r.b, r.value);
    for (const Src& s : sources_) {
      conductance(s.p, s.m, s.g);
      rhs(s.p, s.u * s.g);
      rhs(s.m, -s.u * s.g);
    }
    if (!dc) {
      for (const Two& c : capacitors_) {
        const double g = c.value / h;
        conductance(c.a, c.b, g);
        const double j = g * (voltage_[c.a] - voltage_[c.b]);
        rhs(c.a, j);
        rhs(c.b, -j);
      }
    }
    for (int k = 0; k < ni; ++k) {
      const Ind& l = inductors_[k];
      const int row = nv + k;
      // The current leaves node b and enters node e.
      if (l.b != reference_) a[Unknown(l.b)][row] += 1.0;
      if (l.e != reference_) a[Unknown(l.e)][row] -= 1.0;
      // v_b - v_e - r i - sum (Λ/h)(i - i_prev) = 0
      if (l.b != reference_) a[row][Unknown(l.b)] += 1.0;
      if (l.e != reference_) a[row][Unknown(l.e)] -= 1.0;
      a[row][row] -= l.r;
      if (!dc) {
        for (int j = 0; j < ni; ++j) {
          a[row][nv + j] -= lambda_[k][j] / h;
          a[row][n] -= lambda_[k][j] / h * current_[j];
        }
      }
    }
    // Gaussian elimination with partial pivoting.
    for (int c = 0; c < n; ++c) {
      int best = c;
      for (int r = c + 1; r < n; ++r)
        if (std::fabs(a[r][c]) > std::fabs(a[best][c])) best = r;
      std::swap(a[c], a[best]);
      for (int r = c + 1; r < n; ++r) {
        const double f = a[r][c] / a[c][c];
        for (int k = c; k <= n; ++k) a[r][k] -= f * a[c][k];
      }
    }
    std::vector<double> x(n, 0.0);
    for (int r = n - 1; r >= 0; --r) {
      double s = a[r][n];
      for (int k = r + 1; k < n; ++k) s -= a[r][k] * x[k];
      x[r] = s / a[r][r];
    }
    voltage_.assign(nodes_ + 1, 0.0);
    for (int node = 1; node <= nodes_; ++node)
      if (node != reference_) voltage_[node] = x[Unknown(node)];
    for (int k = 0; k < ni; ++k) current_[k] = x[nv + k];
  }

  int nodes_;
  int reference_;
  std::vector<Src> sources_;
  std::vector<Two> conductances_;
  std::vector<Two> capacitors_;
  std::vector<Ind> inductors_;
  std::vector<std::vector<double>> lambda_;
  std::vector<double> current_;
  std::vector<double> voltage_ = std::vector<double>(nodes_ + 1, 0.0);
};

}  // namespace transient_test
