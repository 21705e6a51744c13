// Reaching one field of a program's record inside a raw image of the same record
// (a file's bytes, a candidate being checked), named by its member rather than by a
// byte count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace console {

// The place of `field` in `record`, counted in bytes from the record's first byte.
template <class Record, class Field>
std::size_t FieldPlace(const Record& record, Field Record::*field) {
  static_assert(std::is_standard_layout_v<Record> && std::is_trivially_copyable_v<Record>);
  const auto* base = reinterpret_cast<const std::uint8_t*>(&record);
  const auto* at = reinterpret_cast<const std::uint8_t*>(&(record.*field));
  return static_cast<std::size_t>(at - base);
}

// Copies `field` of `record` into the same field of `image`, an image of a Record.
template <class Record, class Field>
void CopyFieldInto(const Record& record, Field Record::*field, std::uint8_t* image) {
  std::memcpy(image + FieldPlace(record, field), &(record.*field), sizeof(Field));
}

}  // namespace console
