/*
 * Runs a table of frequencies and unit numbers through FormatFrequency on one record, whose unit
 * letters are set once before the loop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ac_record/frequency_format.h"
#include "ac_record/start_constants.h"

namespace {

TEST(FrequencyFormat, MovesToSmallerUnitsAndRoundsToThreeDecimals) {
  struct Case {
    double f;
    int unit;
    double value;
    char letter;
  };
  // Rounding counts in the choice of unit: 0.9995 kHz rounds to 1.000 and keeps its k, while 0.999
  // MHz becomes 999 kHz. Hz has no smaller unit, so 0.0001 Hz reads 0.
  const Case cases[] = {
      {0.5, 2, 500.0, ' '},      {0.0005, 3, 500.0, ' '},  {1500.0, 1, 1500.0, ' '}, {0.0001, 1, 0.0, ' '},
      {2.5, 3, 2.5, 'M'},        {0.999, 3, 999.0, 'k'},   {0.9995, 2, 1.0, 'k'},    {12.34567, 2, 12.346, 'k'},
      {0.00123456, 3, 1.235, 'k'}, {1500.0, 2, 1500.0, 'k'},
  };
  auto record = std::make_unique<ac_record::AcCircuitRecord>();
  ac_record::SetUnitLetters(*record);
  for (const Case& t : cases) {
    record->FrequencyUnit = static_cast<std::uint8_t>(t.unit);
    const ac_record::FrequencyReading reading = ac_record::FormatFrequency(*record, t.f);
    SCOPED_TRACE(t.f);
    EXPECT_NEAR(reading.Value, t.value, 1e-9);
    EXPECT_EQ(reading.Letter, t.letter);
  }
}

}  // namespace
