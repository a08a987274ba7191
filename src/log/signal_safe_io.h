#pragma once

#include <cstddef>
#include <cstdint>

namespace klarvis {

// Writing from a signal handler: no allocation, no lock, no locale; only write(2).

// Writes all of `data`, again after an interruption; gives up quietly on any other failure (a
// full disk), which the result tells: true when all of it was written.
bool writeAll(int fd, const char* data, std::size_t size) noexcept;

// Appends `value` in `base` (10 or 16, upper-case digits), at least `minDigits` long, to
// line[size...capacity), cut where the line is full.
void appendNumber(char* line, std::size_t& size, std::size_t capacity, std::uint64_t value, unsigned base,
                  int minDigits) noexcept;

} // namespace klarvis
