/*
 * Builds text in a buffer the caller owns and sends bytes out with write(2); both functions keep
 * their state on the stack and in the caller's arguments.
 */
#include "log/signal_safe_io.h"

#include <cerrno>
#include <unistd.h>

namespace klarvis {

bool writeAll(int fd, const char* data, std::size_t size) noexcept
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

void appendNumber(char* line, std::size_t& size, std::size_t capacity, std::uint64_t value, unsigned base,
                  int minDigits) noexcept
{
    char digits[24];
    int count = 0;
    // The digits come lowest first and are copied out backwards. The do loop gives 0 its one
    // digit; 255 in base 16 with minDigits 4 becomes 00FF.
    do {
        digits[count++] = "0123456789ABCDEF"[value % base];
        value /= base;
    } while (value != 0);
    while (count < minDigits && count < int(sizeof digits))
        digits[count++] = '0';
    while (count > 0 && size < capacity)
        line[size++] = digits[--count];
}

} // namespace klarvis
