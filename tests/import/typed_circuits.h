// Random circuits typed as key scripts for the programs' own keyboard dialogues:
// every kind, every waveform and transistor type, values of a few random digits
// over the ranges the fields take.  Deterministic for a seed.
#pragma once

#include <random>
#include <string>

namespace import_test {

// Keys from "K" at the input question to the saved file NAME.KWE and Quit.
std::string TypedKwelCircuit(std::mt19937& rng, const std::string& name);
// Keys from "K" to the saved NAME.PUX and Quit (PUXAN).
std::string TypedAcCircuit(std::mt19937& rng, const std::string& name);

}  // namespace import_test
