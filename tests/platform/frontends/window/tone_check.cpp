// Checks a recording of the speaker (signed 16-bit mono samples, as the audio
// system's file output writes them): exactly one stretch of sound, a square wave of
// the given frequency lasting the given time, silence around it.
//
//   tone_check RECORDING.raw RATE HZ MS
// Exit status: 0 as expected, 1 not, 2 unreadable.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s RECORDING.raw RATE HZ MS\n", argv[0]);
    return 2;
  }
  const double rate = std::atof(argv[2]);
  const double hz = std::atof(argv[3]);
  const double ms = std::atof(argv[4]);
  std::ifstream f(argv[1], std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> s(bytes.size() / 2);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  if (s.empty()) {
    std::fprintf(stderr, "tone_check: no samples in %s\n", argv[1]);
    return 2;
  }

  // The sound: from the first to the last sample that is not silent; no silence
  // longer than a half period inside it.
  std::size_t first = s.size(), last = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == 0) continue;
    if (first == s.size()) first = i;
    last = i;
  }
  if (first == s.size()) {
    std::printf("tone_check: the recording is silent\n");
    return 1;
  }
  std::size_t gap = 0, longestGap = 0, edges = 0, levels = 0;
  for (std::size_t i = first; i <= last; ++i) {
    gap = s[i] == 0 ? gap + 1 : 0;
    if (gap > longestGap) longestGap = gap;
    if (i > first && (s[i] > 0) != (s[i - 1] > 0)) ++edges;
    if (i > first && s[i] != 0 && std::abs(s[i]) != std::abs(s[first])) ++levels;
  }
  const double lengthMs = (last - first + 1) * 1000.0 / rate;
  const double measuredHz = edges / 2.0 / ((last - first + 1) / rate);
  std::printf("tone_check: %.1f ms of sound at %.2f Hz (level %d, longest gap %zu samples)\n", lengthMs, measuredHz,
              std::abs(s[first]), longestGap);
  bool ok = true;
  if (std::fabs(lengthMs - ms) > 40.0) {
    std::printf("tone_check: expected %.0f ms\n", ms);
    ok = false;
  }
  if (std::fabs(measuredHz - hz) > hz * 0.01) {
    std::printf("tone_check: expected %.2f Hz\n", hz);
    ok = false;
  }
  if (levels != 0 || longestGap > rate / hz / 2) {
    std::printf("tone_check: not a clean square wave (%zu samples off its level)\n", levels);
    ok = false;
  }
  return ok ? 0 : 1;
}
