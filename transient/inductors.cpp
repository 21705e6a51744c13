/*
 * Stamps each inductor as a conductance with a parallel history current, then corrects the result
 * for magnetic coupling. AddInductors treats every inductor as if it stood alone; AddCouplings
 * adds only what the pair changes. Both read the old histories and write the current ones, so an
 * iteration can be repeated until the engine accepts the point and copies current to old.
 */
#include "transient/inductors.h"

namespace transient {

void AddInductors(Assembly& a) {
  kwel::CircuitRecord& rec = a.record;
  for (int k = 1; k <= rec.InductorCount; ++k) {
    const int nb = rec.InductorNodeB(k);
    const int ne = rec.InductorNodeE(k);
    const double r = rec.InductorResistance(k);
    const double vl = a.previous(nb) - a.previous(ne);
    double g = 0.0;
    if (a.dcMode) {
      g = 1.0 / r;
      rec.InductorHistory(k) = 0.0;
    } else {
      const double x = rec.Inductance(k) / a.step;
      g = 1.0 / (x + r);
      rec.InductorHistory(k) = (x * rec.InductorHistoryOld(k) + vl) * g;
    }
    // Overrides the value computed above. The previous voltages are now those of the operating
    // point, where the inductor was just r, so vl / r is its current there.
    if (a.FirstStep()) rec.InductorHistory(k) = vl / r;
    const double history = rec.InductorHistory(k);
    network::StampConductance(nb, ne, g, a.matrix);
    // The history current flows from nb to ne through the branch, so it is taken from one node and
    // given to the other.
    a.Inject(nb, -history);
    a.Inject(ne, history);
  }
}

void AddCouplings(Assembly& a) {
  kwel::CircuitRecord& rec = a.record;
  const double h = a.step;
  for (int k = 1; k <= rec.CouplingCount; ++k) {
    const int i = rec.CouplingInductorA(k);
    const int j = rec.CouplingInductorB(k);
    const int p1 = rec.InductorNodeB(i);
    const int q1 = rec.InductorNodeE(i);
    const int p2 = rec.InductorNodeB(j);
    const int q2 = rec.InductorNodeE(j);
    const double li = rec.Inductance(i);
    const double lj = rec.Inductance(j);
    const double va = a.previous(p1) - a.previous(q1);
    const double vb = a.previous(p2) - a.previous(q2);

    // With xm left at 0 the cross admittance vanishes and yaa equals 1 / za apart from rounding,
    // so a coupling has practically no effect on the operating-point matrix.
    double xm = 0.0;
    double za = rec.InductorResistance(i);
    double zb = rec.InductorResistance(j);
    if (a.dcMode) {
      rec.CouplingHistoryA(k) = 0.0;
      rec.CouplingHistoryB(k) = 0.0;
    } else {
      xm = rec.MutualInductance(k) / h;
      za = za + li / h;
      zb = zb + lj / h;
    }

    // The coupled pair's admittances, and their excess over the single inductors.
    const double d = 1.0 / (za * zb - xm * xm);
    // With za = zb = 2 and xm = 1, d is 1/3, yaa is 2/3 and yab is 1/3; the single inductor
    // already stamped 1/2, so dA is 1/6.
    const double yaa = zb * d;
    const double ybb = za * d;
    const double yab = xm * d;
    const double w = yab * xm;
    const double dA = yaa - 1.0 / za;
    const double dB = ybb - 1.0 / zb;

    if (!a.dcMode) {
      // Both old values are read up front because each new history depends on the two of them.
      const double ao = rec.CouplingHistoryAOld(k);
      const double bo = rec.CouplingHistoryBOld(k);
      rec.CouplingHistoryA(k) = yaa * va - yab * vb + (li * yaa / h - w) * ao + (yaa * xm - lj * yab / h) * bo;
      rec.CouplingHistoryB(k) = ybb * vb - yab * va + (lj * ybb / h - w) * bo + (ybb * xm - li * yab / h) * ao;
    }
    if (a.FirstStep()) {
      rec.CouplingHistoryA(k) = 0.0;
      rec.CouplingHistoryB(k) = 0.0;
    }

    // Terminals p1, q1, p2 against q2.
    network::AdmittanceBlock block{};
    // The q1 row is the negative of the p1 row, as current entering at p1 leaves at q1. Winding
    // voltages are differences, so measuring all three terminals against q2 changes nothing.
    block.Yaa() = dA;
    block.Yab() = -dA;
    block.Yac() = -yab;
    block.Yba() = -dA;
    block.Ybb() = dA;
    block.Ybc() = yab;
    block.Yca() = -yab;
    block.Ycb() = yab;
    block.Ycc() = dB;
    network::StampFourTerminal(p1, q1, p2, q2, block, a.matrix);

    // The coupled history currents replace the single inductors' ones.
    const double injectA = rec.InductorHistory(i) - rec.CouplingHistoryA(k);
    const double injectB = rec.InductorHistory(j) - rec.CouplingHistoryB(k);
    // AddInductors has already injected -history at p1. If that was -5 and the coupled history is
    // 3, adding 5 - 3 = 2 leaves -3.
    a.Inject(p1, injectA);
    a.Inject(q1, -injectA);
    a.Inject(p2, injectB);
    a.Inject(q2, -injectB);
  }
}

}  // namespace transient
