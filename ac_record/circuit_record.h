// The data area of the two AC programs, which is also their circuit file: 8704 bytes
// (68 blocks of 128), written and read raw.  Every field sits at a fixed byte offset;
// the static_asserts below pin each one, so the struct is the file format.
//
// Element lists hold 50 entries, numbered from 1 as elements are: record.ResistorNodeA(i).
// Node numbers are bytes 1..NodeCount.  Values are stored at the reference frequency
// in mS (conductances, susceptances, admittances) and are scaled by the analysis.
// Fields described as work are the running program's scratch values: they are saved
// with whatever they hold and never interpreted when an image is loaded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/character_set.h"
#include "base/node_limit.h"
#include "base/numbered_list.h"
#include "base/real6.h"
#include "base/short_string.h"

namespace ac_record {

using base::CharacterSet;
using base::Int16LE;
using base::NodeLimit;
using base::Real6;

inline constexpr int kElementLimit = 50;  // entries per element array
inline constexpr int kRecordSize = 8704;

// g11, g12, g21, g22 and b11, b12, b21, b22 in mS, as typed for a transistor of
// type 4, and one real that nothing uses.
#pragma pack(push, 1)
struct TransistorParameters {
  Real6 G[4];
  Real6 B[4];
  Real6 Spare;
};
#pragma pack(pop)
static_assert(sizeof(TransistorParameters) == 54);

using base::List;
using RealList = List<Real6, kElementLimit>;
using NodeList = List<std::uint8_t, kElementLimit>;

#pragma pack(push, 1)
struct AcCircuitRecord {
  // --- work reals of the analysis and the graphs
  Real6 StampValue;          // work: value being stamped
  Real6 GainLinear;          // work: last gain as a plain ratio
  Real6 GainDb;              // work: last gain in dB
  Real6 NumericFrequency;    // work: frequency of the numeric result, grid iterator
  Real6 BandStart;           // work: first frequency of the graph band
  Real6 FrequencyRatio;      // work: analysis frequency / ReferenceFrequency
  Real6 BandEnd;             // work: last frequency of the graph band
  Real6 PowerGainFactor;     // 4 * SourceResistance / LoadResistance
  std::uint8_t Unused48[6];
  Real6 WorkReals[12];       // work: intermediate values
  Real6 MeasurementFrequency;  // MHz, of the typed y-parameters (type 4)
  Real6 GainLow;             // work: graph bounds and steps
  Real6 GainHigh;
  Real6 GainStep;
  Real6 FrequencyStep;
  Real6 DisplayFrequency;    // work: frequency rounded for display
  Int16LE GraphPixels[7];    // work: pixel coordinates of the graph
  std::uint8_t FileControl[128];  // reserved; ignored on load

  // --- names and text
  base::ShortString<12> CircuitFileName;  // kept across a load
  base::ShortString<12> PictureFileName;
  base::ShortString<50> GraphLabel;       // work
  base::ShortString<25> KindName;         // work: kind name of the count prompt
  base::ShortString<10> UsedElements;     // kind letters in the order typed

  // --- ports, indices and units
  std::uint8_t InputPlus;
  std::uint8_t InputMinus;   // the reference node of the analysis
  std::uint8_t OutputPlus;
  std::uint8_t OutputMinus;
  std::uint8_t FieldColumn;  // work
  std::uint8_t FieldRow;     // work
  std::uint8_t LoopIndex;    // work
  std::uint8_t CurrentIndex;  // work
  std::uint8_t Unused426;
  std::uint8_t LastIndex;     // work
  std::uint8_t PivotPosition;  // work
  std::uint8_t FrequencyUnit;  // 1 Hz, 2 kHz, 3 MHz
  Real6 SourceResistance;      // Rg, kOhm
  Real6 LoadResistance;        // Rl, kOhm
  Real6 ReferenceFrequency;    // in FrequencyUnit
  Real6 ReferenceOmega;        // 2 pi * ReferenceFrequency
  char LastAnswer;             // work: last "Go on / Correct" answer
  char LastGraph;              // work: kept across a load
  char LastMode;               // work
  char FrequencyPrefix;        // work: prefix letter of the frequency formatter
  char LastKey;                // work: last menu key
  char CurrentKind;            // work
  char InductancePrefix;
  char CapacitancePrefix;
  CharacterSet AllowedKinds;  // the kind letters

  // --- value arrays, 50 reals each
  RealList ResistorConductance;   // 1 / R, mS
  RealList CapacitorSusceptance;  // omega0 * C / 1000, mS
  RealList InductorSusceptance;   // -1000 / (omega0 * L), mS
  RealList InductorQ;
  RealList SourceTransconductance;  // mA/V
  RealList LineAttenuation;  // nepers
  RealList LineAdmittance;   // 1000 / Z, mS
  RealList LineAngle;        // ReferenceOmega * l / (300 s): radians at the reference
                             // frequency in MHz circuits, 1000 times that per unit
                             // step below MHz
  RealList LineLength;       // m
  RealList MutualSelfA;      // mS at the reference frequency
  RealList MutualSelfB;
  RealList MutualCoupling;
  RealList MutualFactor;     // k as a fraction
  RealList MutualSpare;      // unused; moves with the arrays of M
  List<TransistorParameters, kElementLimit> TransistorParameterList;

  // --- node arrays, 50 bytes each
  NodeList ResistorNodeA;
  NodeList ResistorNodeB;
  NodeList CapacitorNodeA;
  NodeList CapacitorNodeB;
  NodeList InductorNodeB;
  NodeList InductorNodeE;
  NodeList AmpPlusInput;
  NodeList AmpMinusInput;
  NodeList AmpOutput;
  NodeList AmpCommon;
  NodeList TransistorC;
  NodeList TransistorB;
  NodeList TransistorE;
  NodeList TransistorType;  // 1 bipolar, 2 FET, 3 MOSFET, 4 typed
  NodeList SourceControlPlus;
  NodeList SourceControlMinus;
  NodeList SourceOutputPlus;
  NodeList SourceOutputMinus;
  NodeList LineBeginMinus;
  NodeList LineEndPlus;
  NodeList LineBeginPlus;
  NodeList LineEndMinus;
  NodeList CoupledInductorA;  // inductor numbers, not nodes
  NodeList CoupledInductorB;

  // --- kinds, counts and flags
  char UnitLetters[3];  // prefix letter per FrequencyUnit: ' ', 'k', 'M'
  std::uint8_t Unused8597[8];
  char KindOrder[9];    // kind letters in stamping order; position k is [k - 1]
  // One count byte per letter 'C'..'V' (see ElementCount); the 'E' byte is
  // KindCount and the 'U' byte NodeCount.
  std::uint8_t CapacitorCount;  // 'C'
  std::uint8_t UnusedCountD;
  std::uint8_t KindCount;       // 'E': letters in KindOrder
  std::uint8_t UnusedCountFH[3];
  std::uint8_t SourceCount;     // 'I'
  std::uint8_t UnusedCountJK[2];
  std::uint8_t InductorCount;   // 'L'
  std::uint8_t MutualCount;     // 'M'
  std::uint8_t UnusedCountN;
  std::uint8_t AmpCount;        // 'O'
  std::uint8_t UnusedCountPQ[2];
  std::uint8_t ResistorCount;   // 'R'
  std::uint8_t UnusedCountS;
  std::uint8_t TransistorCount;  // 'T'
  std::uint8_t NodeCount;        // 'U': 3..50
  std::uint8_t LineCount;        // 'V'
  std::uint8_t ChangeKindChosen;  // work
  std::uint8_t EntryFlag;         // work: letter entry and graph sweep
  std::uint8_t DecadeGrid;        // work
  std::uint8_t NoFileFlag;        // work
  std::uint8_t DrawColour;        // work; re-derived after a load
  std::uint8_t ColourScreen;      // work; re-derived after a load
  std::uint8_t NodeOrder[NodeLimit];  // work: node permutation of the reduction
  std::uint8_t AnalysisResults[14];    // work
};
#pragma pack(pop)

static_assert(sizeof(AcCircuitRecord) == kRecordSize);
static_assert(kRecordSize == 68 * 128);

#define AC_AT(field, offset) static_assert(offsetof(AcCircuitRecord, field) == (offset), #field)
AC_AT(StampValue, 0);
AC_AT(GainLinear, 6);
AC_AT(GainDb, 12);
AC_AT(NumericFrequency, 18);
AC_AT(BandStart, 24);
AC_AT(FrequencyRatio, 30);
AC_AT(BandEnd, 36);
AC_AT(PowerGainFactor, 42);
AC_AT(Unused48, 48);
AC_AT(WorkReals, 54);
AC_AT(MeasurementFrequency, 126);
AC_AT(GainLow, 132);
AC_AT(GainHigh, 138);
AC_AT(GainStep, 144);
AC_AT(FrequencyStep, 150);
AC_AT(DisplayFrequency, 156);
AC_AT(GraphPixels, 162);
AC_AT(FileControl, 176);
AC_AT(CircuitFileName, 304);
AC_AT(PictureFileName, 317);
AC_AT(GraphLabel, 330);
AC_AT(KindName, 381);
AC_AT(UsedElements, 407);
AC_AT(InputPlus, 418);
AC_AT(InputMinus, 419);
AC_AT(OutputPlus, 420);
AC_AT(OutputMinus, 421);
AC_AT(FieldColumn, 422);
AC_AT(FieldRow, 423);
AC_AT(LoopIndex, 424);
AC_AT(CurrentIndex, 425);
AC_AT(Unused426, 426);
AC_AT(LastIndex, 427);
AC_AT(PivotPosition, 428);
AC_AT(FrequencyUnit, 429);
AC_AT(SourceResistance, 430);
AC_AT(LoadResistance, 436);
AC_AT(ReferenceFrequency, 442);
AC_AT(ReferenceOmega, 448);
AC_AT(LastAnswer, 454);
AC_AT(LastGraph, 455);
AC_AT(LastMode, 456);
AC_AT(FrequencyPrefix, 457);
AC_AT(LastKey, 458);
AC_AT(CurrentKind, 459);
AC_AT(InductancePrefix, 460);
AC_AT(CapacitancePrefix, 461);
AC_AT(AllowedKinds, 462);
AC_AT(ResistorConductance, 494);
AC_AT(CapacitorSusceptance, 794);
AC_AT(InductorSusceptance, 1094);
AC_AT(InductorQ, 1394);
AC_AT(SourceTransconductance, 1694);
AC_AT(LineAttenuation, 1994);
AC_AT(LineAdmittance, 2294);
AC_AT(LineAngle, 2594);
AC_AT(LineLength, 2894);
AC_AT(MutualSelfA, 3194);
AC_AT(MutualSelfB, 3494);
AC_AT(MutualCoupling, 3794);
AC_AT(MutualFactor, 4094);
AC_AT(MutualSpare, 4394);
AC_AT(TransistorParameterList, 4694);
AC_AT(ResistorNodeA, 7394);
AC_AT(ResistorNodeB, 7444);
AC_AT(CapacitorNodeA, 7494);
AC_AT(CapacitorNodeB, 7544);
AC_AT(InductorNodeB, 7594);
AC_AT(InductorNodeE, 7644);
AC_AT(AmpPlusInput, 7694);
AC_AT(AmpMinusInput, 7744);
AC_AT(AmpOutput, 7794);
AC_AT(AmpCommon, 7844);
AC_AT(TransistorC, 7894);
AC_AT(TransistorB, 7944);
AC_AT(TransistorE, 7994);
AC_AT(TransistorType, 8044);
AC_AT(SourceControlPlus, 8094);
AC_AT(SourceControlMinus, 8144);
AC_AT(SourceOutputPlus, 8194);
AC_AT(SourceOutputMinus, 8244);
AC_AT(LineBeginMinus, 8294);
AC_AT(LineEndPlus, 8344);
AC_AT(LineBeginPlus, 8394);
AC_AT(LineEndMinus, 8444);
AC_AT(CoupledInductorA, 8494);
AC_AT(CoupledInductorB, 8544);
AC_AT(UnitLetters, 8594);
AC_AT(Unused8597, 8597);
AC_AT(KindOrder, 8605);
AC_AT(CapacitorCount, 8614 + ('C' - 'C'));
AC_AT(KindCount, 8614 + ('E' - 'C'));
AC_AT(SourceCount, 8614 + ('I' - 'C'));
AC_AT(InductorCount, 8614 + ('L' - 'C'));
AC_AT(MutualCount, 8614 + ('M' - 'C'));
AC_AT(AmpCount, 8614 + ('O' - 'C'));
AC_AT(ResistorCount, 8614 + ('R' - 'C'));
AC_AT(TransistorCount, 8614 + ('T' - 'C'));
AC_AT(NodeCount, 8614 + ('U' - 'C'));
AC_AT(LineCount, 8614 + ('V' - 'C'));
AC_AT(ChangeKindChosen, 8634);
AC_AT(EntryFlag, 8635);
AC_AT(DecadeGrid, 8636);
AC_AT(NoFileFlag, 8637);
AC_AT(DrawColour, 8638);
AC_AT(ColourScreen, 8639);
AC_AT(NodeOrder, 8640);
AC_AT(AnalysisResults, 8690);
#undef AC_AT

// The count byte of a letter 'C'..'V' (8614 + letter - 'C'); for a kind letter the
// number of its elements, for 'E' KindCount and for 'U' NodeCount.
inline constexpr int kElementCountOffset = 8614;
inline bool HasCountByte(char letter) { return letter >= 'C' && letter <= 'V'; }
inline std::uint8_t& ElementCount(AcCircuitRecord& record, char letter) {
  return reinterpret_cast<std::uint8_t*>(&record)[kElementCountOffset + (letter - 'C')];
}
inline std::uint8_t ElementCount(const AcCircuitRecord& record, char letter) {
  return reinterpret_cast<const std::uint8_t*>(&record)[kElementCountOffset + (letter - 'C')];
}

// Whether the analysis stamps the kind with this letter: it is among KindOrder's
// first KindCount letters.  The element lists of the other kinds are never read,
// whatever their count bytes hold.
inline bool KindInUse(const AcCircuitRecord& record, char letter) {
  const int kinds = record.KindCount < sizeof record.KindOrder ? record.KindCount : sizeof record.KindOrder;
  for (int k = 0; k < kinds; ++k) {
    if (record.KindOrder[k] == letter) return true;
  }
  return false;
}

// The number of elements of a kind the circuit has: its count when the kind is in
// use, else 0.
inline int ElementsInUse(const AcCircuitRecord& record, char letter) {
  return KindInUse(record, letter) ? ElementCount(record, letter) : 0;
}

// The record as the raw bytes of its file image.
inline std::uint8_t* ImageBytes(AcCircuitRecord& record) { return reinterpret_cast<std::uint8_t*>(&record); }
inline const std::uint8_t* ImageBytes(const AcCircuitRecord& record) {
  return reinterpret_cast<const std::uint8_t*>(&record);
}

}  // namespace ac_record
