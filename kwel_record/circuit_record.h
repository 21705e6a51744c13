// The circuit record of the transient program: the element lists, node settings,
// time unit, scope settings, menu state and the engine's work values, side by side
// in one fixed 10 752-byte layout.  A circuit file is exactly this record written
// out raw, so every field sits at its fixed byte offset (checked below) and every
// member has alignment 1 (no padding anywhere).
//
// Element lists are numbered from 1, as element numbers are: rec.Capacitance(k).
// The record is plain data; value-initialise it (CircuitRecord rec{}) to start
// from all zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "network/network.h"
#include "base/character_set.h"
#include "base/node_limit.h"
#include "base/numbered_list.h"
#include "base/real6.h"
#include "base/short_string.h"

namespace kwel_record {

using base::CharacterSet;
using base::Int16LE;
using base::Real6;
using base::ShortString;

constexpr int ListSize = base::NodeLimit;  // entries per element list, and the node limit
constexpr int RecordSize = 10752;             // 84 blocks of 128 bytes
constexpr int KindLimit = 9;                  // E and up to eight other kinds
constexpr int NonlinearKindLimit = 3;         // D, O and T

// A list numbered from 1, of ListSize entries unless said otherwise.
template <typename T, int N = ListSize>
using List = base::List<T, N>;

using NodeList = List<std::uint8_t>;
using RealList = List<Real6>;

// Character code of the micro sign, the µs time unit letter.
constexpr char MicroSign = static_cast<char>(230);

struct CircuitRecord {
  char DisplayUnit;                  //    0 unit letter last chosen by the time formatter
  std::uint8_t CapacitorCount;       //    1 'C' - 66
  std::uint8_t DiodeCount;           //    2 'D' - 66
  std::uint8_t SourceCount;          //    3 'E' - 66
  std::uint8_t Unused4[3];           //    4
  std::uint8_t VccsCount;            //    7 'I' - 66
  std::uint8_t Unused8[2];           //    8
  std::uint8_t InductorCount;        //   10 'L' - 66
  std::uint8_t CouplingCount;        //   11 'M' - 66
  std::uint8_t NonlinearKindCount;   //   12 number of D, O, T kinds chosen, 0..3
  std::uint8_t OpAmpCount;           //   13 'O' - 66
  std::uint8_t KindCount;            //   14 kinds in use, E included
  std::uint8_t Unused15;             //   15
  std::uint8_t ResistorCount;        //   16 'R' - 66
  std::uint8_t Unused17;             //   17
  std::uint8_t TransistorCount;      //   18 'T' - 66
  std::uint8_t NodeCount;            //   19 2..50
  char CurrentKind;                  //   20 kind being edited, or 'a', 'A', 'N' between edits
  char TimeUnit;                     //   21 'n', MicroSign or 'm'
  ShortString<1> CapacitancePrefix;  //   22 "p", "n" or "µ"
  ShortString<1> InductancePrefix;   //   24 "µ", "m" or ""
  List<char> SourceType;             //   26 waveform digit '1'..'9'
  List<char> TransistorType;         //   76 type digit '1'..'6'
  Int16LE PlotRow1;                  //  126 last row of the first curve
  Int16LE PlotRow2;                  //  128 last row of the second curve
  Int16LE PlotScratchRow;            //  130
  Int16LE PlotPreviousColumn;        //  132
  Int16LE PlotColumn;                //  134
  Int16LE SawSign;                   //  136 +1 or -1, shared by all saw sources
  Real6 ScopeStart;                  //  138
  Real6 IntegrationStep;             //  144
  Real6 ResultTime;                  //  150
  Real6 ScopeEnd;                    //  156
  Real6 OpAmpCheckValue;             //  162 scratch of the op-amp update
  Real6 BodyEffectOffset;            //  168 0.2 * sqrt(0.58) once a transistor is entered
  Real6 SawStart;                    //  174 start of the current saw period
  List<char, 12> ElementOrder;       //  180 1..9 kinds in entry order ('a' free), 10..12 nonlinear kinds

  // Node lists (for M: inductor numbers).
  NodeList ResistorNodeA;            //  192
  NodeList ResistorNodeB;            //  242
  NodeList CapacitorNodeA;           //  292
  NodeList CapacitorNodeB;           //  342
  NodeList InductorNodeB;            //  392
  NodeList InductorNodeE;            //  442
  NodeList CouplingInductorA;        //  492
  NodeList CouplingInductorB;        //  542
  NodeList OpAmpMinusInput;          //  592
  NodeList OpAmpPlusInput;           //  642
  NodeList OpAmpOutput;              //  692
  NodeList OpAmpCommon;              //  742
  NodeList TransistorCollector;      //  792
  NodeList TransistorBase;           //  842
  NodeList TransistorEmitter;        //  892
  NodeList TransistorSubstrate;      //  942 MOSFET only
  NodeList VccsPlusControl;          //  992
  NodeList VccsMinusControl;         // 1042
  NodeList VccsPlusOutput;           // 1092
  NodeList VccsMinusOutput;          // 1142
  NodeList SourcePlusNode;           // 1192
  NodeList SourceMinusNode;          // 1242
  NodeList DiodeAnode;               // 1292
  NodeList DiodeCathode;             // 1342

  // Element values, in the units the engine uses.
  RealList ResistorConductance;      // 1392 1/R, mS
  RealList Capacitance;              // 1692
  RealList Inductance;               // 1992
  RealList InductorResistance;       // 2292 kOhm
  RealList MutualInductance;         // 2592
  RealList CouplingPercent;          // 2892
  RealList Transconductance;         // 3192 mA/V
  RealList OpAmpUpperLimit;          // 3492 V
  RealList OpAmpLowerLimit;          // 3792 V
  RealList SourceAmplitude;          // 4092 V (saw: V per time unit)
  RealList SourceConductance;        // 4392 1/Ri, mS
  RealList SourceDelay;              // 4692
  RealList SourceRate;               // 4992
  RealList SourceCarrier;            // 5292

  std::uint8_t NotConverged;         // 5592 during a run; the kind dialogue's "no inductor chosen yet"
  std::uint8_t AskStep;              // 5593 the numeric command asks for the integration step
  std::uint8_t TimeDependent;        // 5594 some source has a delay or a periodic or pulse waveform
  std::uint8_t NonlinearPresent;     // 5595 diodes, op amps or transistors
  std::uint8_t MenuWork;             // 5596
  std::uint8_t RadioPulse;           // 5597 some source is a radio pulse
  std::uint8_t DcMode;               // 5598 operating point of a run being computed
  std::uint8_t EngineWork;           // 5599
  std::uint8_t LoopIndex;            // 5600
  std::uint8_t CurrentIndex;         // 5601 element being edited / next free kind entry
  std::uint8_t Unused5602;           // 5602
  std::uint8_t ScopeNode1;           // 5603
  std::uint8_t ScopeNode2;           // 5604
  std::uint8_t EntryWork[6];         // 5605 entry work values; [5] the type digit being entered
  std::uint8_t LastIndex;            // 5611 last element number of an edit run
  std::uint8_t ReferenceNode;        // 5612
  std::uint8_t Unused5613;           // 5613
  Real6 EngineValues1[13];           // 5614 work values of the run driver and device models
  Real6 ScopeStep;                   // 5692
  Real6 EngineValues2[11];           // 5698
  Real6 CurrentTime;                 // 5764
  Real6 EngineValues3[4];            // 5770
  char Answer;                       // 5794 'P' go on, anything else correct
  char LastDisplay;                  // 5795
  char GraphState;                   // 5796
  char LastKey;                      // 5797
  CharacterSet GoOnKeys;             // 5798 the set {O, P}
  CharacterSet AllowedKinds;         // 5830 {C, D, E, I, L, M, O, R, T}
  ShortString<10> UsedElements;      // 5862 kinds in use, "E" first

  // Engine and device lists.
  RealList NodeVector;               // 5873 node voltages of the present time point
  RealList PreviousVoltage;          // 6173 node voltages of the last accepted point
  RealList InductorHistory;          // 6473
  RealList InductorHistoryOld;       // 6773
  RealList CouplingHistoryA;         // 7073
  RealList CouplingHistoryAOld;      // 7373
  RealList CouplingHistoryB;         // 7673
  RealList CouplingHistoryBOld;      // 7973
  RealList Reserved8273;             // 8273 1.0 after FreshCircuit, not read
  RealList OpAmpGain;                // 8573
  RealList OpAmpBias;                // 8873
  RealList DiodeVoltage;             // 9173
  RealList TransistorVbe;            // 9473
  RealList TransistorVce;            // 9773
  RealList TransistorReserved1;      // 10073 filled by transistor entry, not read
  RealList TransistorReserved2;      // 10373 filled by transistor entry, not read

  Real6 StepInPixels;                // 10673
  Real6 VoltsToPixels;               // 10679
  Real6 ScopeDialogueWork;           // 10685
  std::uint8_t Unused10691[6];       // 10691
  Real6 VoltageFrom;                 // 10697
  Real6 VoltageTo;                   // 10703
  Real6 MarkerSpacing;               // 10709
  Real6 TimePerPixel;                // 10715
  Real6 DisplayValue;                // 10721
  Real6 OpAmpLimiterWork;            // 10727
  Real6 RunStep;                     // 10733
  std::uint8_t ConvergenceWork;      // 10739
  std::uint8_t Unused10740;          // 10740
  std::uint8_t DrawColour;           // 10741
  std::uint8_t ColourScreen;         // 10742
  std::uint8_t PictureNameHead[9];   // 10743 first 9 bytes of the picture-file name (see KwelDataArea)
};

// The picture-file name is a string[12] (13 bytes) whose first 9 bytes are the
// record's last 9; the other 4 lie just after the record and are not part of the
// circuit file.  KwelDataArea keeps both pieces together so the name can be read
// and written whole, while the file image (the record alone) stays 10 752 bytes.
struct KwelDataArea {
  CircuitRecord record;
  std::uint8_t pictureNameTail[4];

  std::string PictureFileName() const;
  void SetPictureFileName(std::string_view name);  // at most 12 characters are kept
};

// The element count of the kind with letter `kind`, the byte at offset kind - 66.
// `kind` must be one of the nine kind letters E R C L M O T I D.
std::uint8_t& ElementCount(CircuitRecord& rec, char kind);
std::uint8_t ElementCount(const CircuitRecord& rec, char kind);

// Whether the engine assembles the kind with letter `kind`: it is among the first
// KindCount entries of ElementOrder.  The lists of the other kinds are never read
// by a run, whatever their counts hold.
bool KindInUse(const CircuitRecord& rec, char kind);

// The number of elements of a kind the circuit has: its count when the kind is in
// use, else 0.
int ElementsInUse(const CircuitRecord& rec, char kind);

// Nonlinear kind i (1..NonlinearKindCount): ElementOrder entry 9 + i.
inline char NonlinearKind(const CircuitRecord& rec, int i) { return rec.ElementOrder(KindLimit + i); }

// Defaults of a circuit typed at the keyboard: scope nodes 1 and 2, every value
// list 1.0 (the upper op-amp limit 0, the lower -1.0, delays 0), every node list
// 1, and the node map all 1 until the reference node is entered.
void FreshCircuit(CircuitRecord& rec, network::NodeMap& map);

// The engine's node numbering: identity over 1..NodeCount, then the entries of
// ReferenceNode and NodeCount swapped, so the reference node comes last.
void RebuildNodeMap(const CircuitRecord& rec, network::NodeMap& map);

// Whole-list helpers.
void FillList(RealList& list, double value);
void CopyList(const RealList& from, RealList& to);

static_assert(sizeof(CircuitRecord) == RecordSize);
static_assert(alignof(CircuitRecord) == 1);
static_assert(sizeof(KwelDataArea) == RecordSize + 4);
static_assert(offsetof(KwelDataArea, pictureNameTail) == RecordSize);

#define KWEL_AT(field, offset) static_assert(offsetof(CircuitRecord, field) == (offset), #field)
KWEL_AT(DisplayUnit, 0);
KWEL_AT(CapacitorCount, 'C' - 66);
KWEL_AT(DiodeCount, 'D' - 66);
KWEL_AT(SourceCount, 'E' - 66);
KWEL_AT(VccsCount, 'I' - 66);
KWEL_AT(InductorCount, 'L' - 66);
KWEL_AT(CouplingCount, 'M' - 66);
KWEL_AT(NonlinearKindCount, 12);
KWEL_AT(OpAmpCount, 'O' - 66);
KWEL_AT(KindCount, 14);
KWEL_AT(ResistorCount, 'R' - 66);
KWEL_AT(TransistorCount, 'T' - 66);
KWEL_AT(NodeCount, 19);
KWEL_AT(CurrentKind, 20);
KWEL_AT(TimeUnit, 21);
KWEL_AT(CapacitancePrefix, 22);
KWEL_AT(InductancePrefix, 24);
KWEL_AT(SourceType, 26);
KWEL_AT(TransistorType, 76);
KWEL_AT(PlotRow1, 126);
KWEL_AT(PlotRow2, 128);
KWEL_AT(PlotScratchRow, 130);
KWEL_AT(PlotPreviousColumn, 132);
KWEL_AT(PlotColumn, 134);
KWEL_AT(SawSign, 136);
KWEL_AT(ScopeStart, 138);
KWEL_AT(IntegrationStep, 144);
KWEL_AT(ResultTime, 150);
KWEL_AT(ScopeEnd, 156);
KWEL_AT(OpAmpCheckValue, 162);
KWEL_AT(BodyEffectOffset, 168);
KWEL_AT(SawStart, 174);
KWEL_AT(ElementOrder, 180);
KWEL_AT(ResistorNodeA, 192);
KWEL_AT(ResistorNodeB, 242);
KWEL_AT(CapacitorNodeA, 292);
KWEL_AT(CapacitorNodeB, 342);
KWEL_AT(InductorNodeB, 392);
KWEL_AT(InductorNodeE, 442);
KWEL_AT(CouplingInductorA, 492);
KWEL_AT(CouplingInductorB, 542);
KWEL_AT(OpAmpMinusInput, 592);
KWEL_AT(OpAmpPlusInput, 642);
KWEL_AT(OpAmpOutput, 692);
KWEL_AT(OpAmpCommon, 742);
KWEL_AT(TransistorCollector, 792);
KWEL_AT(TransistorBase, 842);
KWEL_AT(TransistorEmitter, 892);
KWEL_AT(TransistorSubstrate, 942);
KWEL_AT(VccsPlusControl, 992);
KWEL_AT(VccsMinusControl, 1042);
KWEL_AT(VccsPlusOutput, 1092);
KWEL_AT(VccsMinusOutput, 1142);
KWEL_AT(SourcePlusNode, 1192);
KWEL_AT(SourceMinusNode, 1242);
KWEL_AT(DiodeAnode, 1292);
KWEL_AT(DiodeCathode, 1342);
KWEL_AT(ResistorConductance, 1392);
KWEL_AT(Capacitance, 1692);
KWEL_AT(Inductance, 1992);
KWEL_AT(InductorResistance, 2292);
KWEL_AT(MutualInductance, 2592);
KWEL_AT(CouplingPercent, 2892);
KWEL_AT(Transconductance, 3192);
KWEL_AT(OpAmpUpperLimit, 3492);
KWEL_AT(OpAmpLowerLimit, 3792);
KWEL_AT(SourceAmplitude, 4092);
KWEL_AT(SourceConductance, 4392);
KWEL_AT(SourceDelay, 4692);
KWEL_AT(SourceRate, 4992);
KWEL_AT(SourceCarrier, 5292);
KWEL_AT(NotConverged, 5592);
KWEL_AT(AskStep, 5593);
KWEL_AT(TimeDependent, 5594);
KWEL_AT(NonlinearPresent, 5595);
KWEL_AT(MenuWork, 5596);
KWEL_AT(RadioPulse, 5597);
KWEL_AT(DcMode, 5598);
KWEL_AT(EngineWork, 5599);
KWEL_AT(LoopIndex, 5600);
KWEL_AT(CurrentIndex, 5601);
KWEL_AT(ScopeNode1, 5603);
KWEL_AT(ScopeNode2, 5604);
KWEL_AT(EntryWork, 5605);
KWEL_AT(LastIndex, 5611);
KWEL_AT(ReferenceNode, 5612);
KWEL_AT(EngineValues1, 5614);
KWEL_AT(ScopeStep, 5692);
KWEL_AT(EngineValues2, 5698);
KWEL_AT(CurrentTime, 5764);
KWEL_AT(EngineValues3, 5770);
KWEL_AT(Answer, 5794);
KWEL_AT(LastDisplay, 5795);
KWEL_AT(GraphState, 5796);
KWEL_AT(LastKey, 5797);
KWEL_AT(GoOnKeys, 5798);
KWEL_AT(AllowedKinds, 5830);
KWEL_AT(UsedElements, 5862);
KWEL_AT(NodeVector, 5873);
KWEL_AT(PreviousVoltage, 6173);
KWEL_AT(InductorHistory, 6473);
KWEL_AT(InductorHistoryOld, 6773);
KWEL_AT(CouplingHistoryA, 7073);
KWEL_AT(CouplingHistoryAOld, 7373);
KWEL_AT(CouplingHistoryB, 7673);
KWEL_AT(CouplingHistoryBOld, 7973);
KWEL_AT(Reserved8273, 8273);
KWEL_AT(OpAmpGain, 8573);
KWEL_AT(OpAmpBias, 8873);
KWEL_AT(DiodeVoltage, 9173);
KWEL_AT(TransistorVbe, 9473);
KWEL_AT(TransistorVce, 9773);
KWEL_AT(TransistorReserved1, 10073);
KWEL_AT(TransistorReserved2, 10373);
KWEL_AT(StepInPixels, 10673);
KWEL_AT(VoltsToPixels, 10679);
KWEL_AT(ScopeDialogueWork, 10685);
KWEL_AT(Unused10691, 10691);
KWEL_AT(VoltageFrom, 10697);
KWEL_AT(VoltageTo, 10703);
KWEL_AT(MarkerSpacing, 10709);
KWEL_AT(TimePerPixel, 10715);
KWEL_AT(DisplayValue, 10721);
KWEL_AT(OpAmpLimiterWork, 10727);
KWEL_AT(RunStep, 10733);
KWEL_AT(ConvergenceWork, 10739);
KWEL_AT(DrawColour, 10741);
KWEL_AT(ColourScreen, 10742);
KWEL_AT(PictureNameHead, 10743);
#undef KWEL_AT

}  // namespace kwel_record
