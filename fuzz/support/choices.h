// The choices a key generator makes, from one of two sources: the bytes of a fuzz
// input (libFuzzer mutates them, a regression file replays them) or a random stream
// fixed by a seed, which records its choices as the bytes that make the same ones,
// so that a run found by seed becomes a regression file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

class Choices {
 public:
  virtual ~Choices() = default;
  // No choice is left: the keys have ended.  Asked only right before choices are
  // taken, so both sources end at the same place of a run.
  virtual bool Done() const = 0;
  // A choice in 0..n-1 (n from 1 to 65536).
  virtual unsigned Next(unsigned n) = 0;
  // A choice that is true once in `n`.
  bool OneIn(unsigned n) { return Next(n) == 0; }
};

// The bytes of an input, one byte a choice of up to 256, two bytes above; past the
// end every choice is 0.
class ByteChoices final : public Choices {
 public:
  ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const override { return pos_ >= size_; }
  unsigned Next(unsigned n) override {
    if (n <= 1) return 0;
    unsigned v = Byte();
    if (n > 256) v = (v << 8) | Byte();
    return v % n;
  }

 private:
  unsigned Byte() { return pos_ < size_ ? data_[pos_++] : 0u; }
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A stream fixed by its seed (splitmix64) that ends after `budget` choices.
class SeededChoices final : public Choices {
 public:
  SeededChoices(std::uint64_t seed, std::size_t budget) : state_(seed), budget_(budget) {}
  bool Done() const override { return taken_ >= budget_; }
  unsigned Next(unsigned n) override {
    if (n <= 1) return 0;
    ++taken_;
    const auto v = static_cast<unsigned>(Raw() % n);
    if (n > 256) recorded_.push_back(static_cast<std::uint8_t>(v >> 8));
    recorded_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    return v;
  }
  // The bytes that make ByteChoices choose the same.
  const std::vector<std::uint8_t>& Recorded() const { return recorded_; }

 private:
  std::uint64_t Raw() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
  std::size_t budget_;
  std::size_t taken_ = 0;
  std::vector<std::uint8_t> recorded_;
};

}  // namespace fuzz
