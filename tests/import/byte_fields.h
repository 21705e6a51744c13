// The fields of the two circuit records by name and offset, to say which fields
// two images differ in.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ac_record/circuit_record.h"
#include "kwel_record/circuit_record.h"

namespace import_test {

// Turns a raw byte difference between two record images into the name of the member it falls in.
// One table per record type pairs each listed member's name with its offset, in rising offset
// order. DifferingFields compares two images byte by byte and passes each differing position to
// FieldAt, which searches the table given to it. The caller has to pass the table that belongs to
// the record type of both images, since nothing here ties a table to a buffer.
struct Field {
  // Points at a string literal made by the macros below, so it stays valid for the whole program
  // and nobody frees it.
  const char* name;
  // Counted in bytes from the start of the record. No length is kept: a field is taken to run up
  // to the next entry's offset.
  std::size_t offset;
};

// The name and the offset come from the same token, so they cannot drift apart, and renaming a
// member in the record stops the build here until the list follows.
#define KWEL_FIELD(f) Field{#f, offsetof(kwel_record::CircuitRecord, f)}
// Entries must stay in rising offset order because FieldAt stops at the first larger offset. With
// offsets 0, 8, 4 in that order, byte 5 would be put down to the first entry instead of the third.
// A member left out of the list does not fail to build; its bytes are reported under the entry
// before it.
inline const std::vector<Field> kKwelFields = {
    KWEL_FIELD(DisplayUnit),
    KWEL_FIELD(CapacitorCount),
    KWEL_FIELD(DiodeCount),
    KWEL_FIELD(SourceCount),
    KWEL_FIELD(VccsCount),
    KWEL_FIELD(InductorCount),
    KWEL_FIELD(CouplingCount),
    KWEL_FIELD(NonlinearKindCount),
    KWEL_FIELD(OpAmpCount),
    KWEL_FIELD(KindCount),
    KWEL_FIELD(ResistorCount),
    KWEL_FIELD(TransistorCount),
    KWEL_FIELD(NodeCount),
    KWEL_FIELD(CurrentKind),
    KWEL_FIELD(TimeUnit),
    KWEL_FIELD(CapacitancePrefix),
    KWEL_FIELD(InductancePrefix),
    KWEL_FIELD(SourceType),
    KWEL_FIELD(TransistorType),
    KWEL_FIELD(PlotRow1),
    KWEL_FIELD(PlotRow2),
    KWEL_FIELD(PlotScratchRow),
    KWEL_FIELD(PlotPreviousColumn),
    KWEL_FIELD(PlotColumn),
    KWEL_FIELD(SawSign),
    KWEL_FIELD(ScopeStart),
    KWEL_FIELD(IntegrationStep),
    KWEL_FIELD(ResultTime),
    KWEL_FIELD(ScopeEnd),
    KWEL_FIELD(OpAmpCheckValue),
    KWEL_FIELD(BodyEffectOffset),
    KWEL_FIELD(SawStart),
    KWEL_FIELD(ElementOrder),
    KWEL_FIELD(ResistorNodeA),
    KWEL_FIELD(ResistorNodeB),
    KWEL_FIELD(CapacitorNodeA),
    KWEL_FIELD(CapacitorNodeB),
    KWEL_FIELD(InductorNodeB),
    KWEL_FIELD(InductorNodeE),
    KWEL_FIELD(CouplingInductorA),
    KWEL_FIELD(CouplingInductorB),
    KWEL_FIELD(OpAmpMinusInput),
    KWEL_FIELD(OpAmpPlusInput),
    KWEL_FIELD(OpAmpOutput),
    KWEL_FIELD(OpAmpCommon),
    KWEL_FIELD(TransistorCollector),
    KWEL_FIELD(TransistorBase),
    KWEL_FIELD(TransistorEmitter),
    KWEL_FIELD(TransistorSubstrate),
    KWEL_FIELD(VccsPlusControl),
    KWEL_FIELD(VccsMinusControl),
    KWEL_FIELD(VccsPlusOutput),
    KWEL_FIELD(VccsMinusOutput),
    KWEL_FIELD(SourcePlusNode),
    KWEL_FIELD(SourceMinusNode),
    KWEL_FIELD(DiodeAnode),
    KWEL_FIELD(DiodeCathode),
    KWEL_FIELD(ResistorConductance),
    KWEL_FIELD(Capacitance),
    KWEL_FIELD(Inductance),
    KWEL_FIELD(InductorResistance),
    KWEL_FIELD(MutualInductance),
    KWEL_FIELD(CouplingPercent),
    KWEL_FIELD(Transconductance),
    KWEL_FIELD(OpAmpUpperLimit),
    KWEL_FIELD(OpAmpLowerLimit),
    KWEL_FIELD(SourceAmplitude),
    KWEL_FIELD(SourceConductance),
    KWEL_FIELD(SourceDelay),
    KWEL_FIELD(SourceRate),
    KWEL_FIELD(SourceCarrier),
    KWEL_FIELD(NotConverged),
    KWEL_FIELD(AskStep),
    KWEL_FIELD(TimeDependent),
    KWEL_FIELD(NonlinearPresent),
    KWEL_FIELD(MenuWork),
    KWEL_FIELD(RadioPulse),
    KWEL_FIELD(DcMode),
    KWEL_FIELD(EngineWork),
    KWEL_FIELD(LoopIndex),
    KWEL_FIELD(CurrentIndex),
    KWEL_FIELD(ScopeNode1),
    KWEL_FIELD(ScopeNode2),
    KWEL_FIELD(EntryWork),
    KWEL_FIELD(LastIndex),
    KWEL_FIELD(ReferenceNode),
    KWEL_FIELD(EngineValues1),
    KWEL_FIELD(ScopeStep),
    KWEL_FIELD(EngineValues2),
    KWEL_FIELD(CurrentTime),
    KWEL_FIELD(EngineValues3),
    KWEL_FIELD(Answer),
    KWEL_FIELD(LastDisplay),
    KWEL_FIELD(GraphState),
    KWEL_FIELD(LastKey),
    KWEL_FIELD(GoOnKeys),
    KWEL_FIELD(AllowedKinds),
    KWEL_FIELD(UsedElements),
    KWEL_FIELD(NodeVector),
    KWEL_FIELD(PreviousVoltage),
    KWEL_FIELD(InductorHistory),
    KWEL_FIELD(InductorHistoryOld),
    KWEL_FIELD(CouplingHistoryA),
    KWEL_FIELD(CouplingHistoryAOld),
    KWEL_FIELD(CouplingHistoryB),
    KWEL_FIELD(CouplingHistoryBOld),
    KWEL_FIELD(Reserved8273),
    KWEL_FIELD(OpAmpGain),
    KWEL_FIELD(OpAmpBias),
    KWEL_FIELD(DiodeVoltage),
    KWEL_FIELD(TransistorVbe),
    KWEL_FIELD(TransistorVce),
    KWEL_FIELD(TransistorReserved1),
    KWEL_FIELD(TransistorReserved2),
    KWEL_FIELD(StepInPixels),
    KWEL_FIELD(VoltsToPixels),
    KWEL_FIELD(ScopeDialogueWork),
    KWEL_FIELD(Unused10691),
    KWEL_FIELD(VoltageFrom),
    KWEL_FIELD(VoltageTo),
    KWEL_FIELD(MarkerSpacing),
    KWEL_FIELD(TimePerPixel),
    KWEL_FIELD(DisplayValue),
    KWEL_FIELD(OpAmpLimiterWork),
    KWEL_FIELD(RunStep),
    KWEL_FIELD(ConvergenceWork),
    KWEL_FIELD(DrawColour),
    KWEL_FIELD(ColourScreen),
    KWEL_FIELD(PictureNameHead),
};
#undef KWEL_FIELD

// Same scheme for the other record; a macro of its own is needed because offsetof must be given
// the record type.
#define AC_FIELD(f) Field{#f, offsetof(ac_record::AcCircuitRecord, f)}
// The same ordering rule holds here: a member added to the record belongs at the matching place in
// this list, not at its end.
inline const std::vector<Field> kAcFields = {
    AC_FIELD(StampValue),
    AC_FIELD(GainLinear),
    AC_FIELD(GainDb),
    AC_FIELD(NumericFrequency),
    AC_FIELD(BandStart),
    AC_FIELD(FrequencyRatio),
    AC_FIELD(BandEnd),
    AC_FIELD(PowerGainFactor),
    AC_FIELD(Unused48),
    AC_FIELD(WorkReals),
    AC_FIELD(MeasurementFrequency),
    AC_FIELD(GainLow),
    AC_FIELD(GainHigh),
    AC_FIELD(GainStep),
    AC_FIELD(FrequencyStep),
    AC_FIELD(DisplayFrequency),
    AC_FIELD(GraphPixels),
    AC_FIELD(FileControl),
    AC_FIELD(CircuitFileName),
    AC_FIELD(PictureFileName),
    AC_FIELD(GraphLabel),
    AC_FIELD(KindName),
    AC_FIELD(UsedElements),
    AC_FIELD(InputPlus),
    AC_FIELD(InputMinus),
    AC_FIELD(OutputPlus),
    AC_FIELD(OutputMinus),
    AC_FIELD(FieldColumn),
    AC_FIELD(FieldRow),
    AC_FIELD(LoopIndex),
    AC_FIELD(CurrentIndex),
    AC_FIELD(Unused426),
    AC_FIELD(LastIndex),
    AC_FIELD(PivotPosition),
    AC_FIELD(FrequencyUnit),
    AC_FIELD(SourceResistance),
    AC_FIELD(LoadResistance),
    AC_FIELD(ReferenceFrequency),
    AC_FIELD(ReferenceOmega),
    AC_FIELD(LastAnswer),
    AC_FIELD(LastGraph),
    AC_FIELD(LastMode),
    AC_FIELD(FrequencyPrefix),
    AC_FIELD(LastKey),
    AC_FIELD(CurrentKind),
    AC_FIELD(InductancePrefix),
    AC_FIELD(CapacitancePrefix),
    AC_FIELD(AllowedKinds),
    AC_FIELD(ResistorConductance),
    AC_FIELD(CapacitorSusceptance),
    AC_FIELD(InductorSusceptance),
    AC_FIELD(InductorQ),
    AC_FIELD(SourceTransconductance),
    AC_FIELD(LineAttenuation),
    AC_FIELD(LineAdmittance),
    AC_FIELD(LineAngle),
    AC_FIELD(LineLength),
    AC_FIELD(MutualSelfA),
    AC_FIELD(MutualSelfB),
    AC_FIELD(MutualCoupling),
    AC_FIELD(MutualFactor),
    AC_FIELD(MutualSpare),
    AC_FIELD(TransistorParameterList),
    AC_FIELD(ResistorNodeA),
    AC_FIELD(ResistorNodeB),
    AC_FIELD(CapacitorNodeA),
    AC_FIELD(CapacitorNodeB),
    AC_FIELD(InductorNodeB),
    AC_FIELD(InductorNodeE),
    AC_FIELD(AmpPlusInput),
    AC_FIELD(AmpMinusInput),
    AC_FIELD(AmpOutput),
    AC_FIELD(AmpCommon),
    AC_FIELD(TransistorC),
    AC_FIELD(TransistorB),
    AC_FIELD(TransistorE),
    AC_FIELD(TransistorType),
    AC_FIELD(SourceControlPlus),
    AC_FIELD(SourceControlMinus),
    AC_FIELD(SourceOutputPlus),
    AC_FIELD(SourceOutputMinus),
    AC_FIELD(LineBeginMinus),
    AC_FIELD(LineEndPlus),
    AC_FIELD(LineBeginPlus),
    AC_FIELD(LineEndMinus),
    AC_FIELD(CoupledInductorA),
    AC_FIELD(CoupledInductorB),
    AC_FIELD(UnitLetters),
    AC_FIELD(Unused8597),
    AC_FIELD(KindOrder),
    AC_FIELD(ChangeKindChosen),
    AC_FIELD(EntryFlag),
    AC_FIELD(DecadeGrid),
    AC_FIELD(NoFileFlag),
    AC_FIELD(DrawColour),
    AC_FIELD(ColourScreen),
    AC_FIELD(NodeOrder),
    AC_FIELD(AnalysisResults),
};
#undef AC_FIELD

// The field holding byte `offset` (the fields are in offset order).
inline const char* FieldAt(const std::vector<Field>& fields, std::size_t offset) {
  // Stays "?" when the table is empty or the offset lies before its first entry.
  const char* name = "?";
  for (const Field& f : fields) {
    // The entry before this one is the last that starts at or below the offset. With entries at 0,
    // 1 and 5, byte 3 passes 0 and 1 and stops at 5, giving the second entry.
    if (f.offset > offset) break;
    // Past the last entry's start the loop runs out and the last name stands, however large the
    // offset is; padding likewise counts towards the field before it.
    name = f.name;
  }
  // The pointer is the table's own literal, so the caller may keep it.
  return name;
}

// The names of the fields in which a and b differ, each once, outside `allowed`;
// empty when they agree.
inline std::string DifferingFields(const std::vector<Field>& fields, const char* a, const char* b, std::size_t size,
                                   const std::vector<std::string>& allowed = {}) {
  // Gathers the entries, each ending in a blank, so a result with differences has a trailing
  // space.
  std::string out;
  // The field reported most recently. One name is enough to avoid repeats, because rising
  // positions in an ordered table never come back to an earlier field.
  std::string last;
  // Both buffers must hold at least size bytes; a size of 0 gives the empty result.
  for (std::size_t i = 0; i < size; ++i) {
    // Compares stored bytes, not values, and skips equal ones before the table search.
    if (a[i] == b[i]) continue;
    const std::string name = FieldAt(fields, i);
    bool ok = false;
    // Names must match exactly, including case; a misspelled one excuses nothing.
    for (const std::string& n : allowed) ok = ok || n == name;
    // An allowed field is skipped without touching last, so it leaves no trace in the result.
    if (ok || name == last) continue;
    last = name;
    // The number is the first differing byte, counted from the start of the record rather than of
    // the field. If a field starts at 1 and bytes 3 and 4 differ, it appears once, with "(byte
    // 3)".
    out += name + " (byte " + std::to_string(i) + ") ";
  }
  // Returned as text so that a failed check against an empty string shows which fields differ.
  return out;
}

}  // namespace import_test
