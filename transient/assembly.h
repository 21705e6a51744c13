// Everything the element routines work on while one set of nodal equations is
// assembled: the circuit, the matrix and right-hand side being built, the node
// voltages of the last accepted time point, and the time point itself.
#pragma once

#include "kwel_record/circuit_record.h"
#include "network/network.h"
#include "transient/noise_generator.h"

namespace transient {

struct Assembly {
  kwel_record::CircuitRecord& record;
  network::NetworkMatrix& matrix;
  network::NodeVector& currents;        // right-hand side: current pushed into each node, mA
  const network::NodeVector& previous;  // PreviousVoltage, V
  NoiseGenerator& noise;
  double time;  // CurrentTime
  double step;  // RunStep
  bool dcMode;  // operating point: capacitors open, inductors their series resistance
  bool stampMatrix = true;  // false: only the right-hand side is wanted (the matrix is known)

  void Inject(int node, double current) { currents(node) += current; }
};

}  // namespace transient
