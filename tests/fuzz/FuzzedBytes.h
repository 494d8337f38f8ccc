#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

/** A fuzzer's bytes read front to back as a run of choices; once they are used up every
    choice reads as zero bytes, so any input, however short, makes a whole run. */
class FuzzedBytes
{
public:
    FuzzedBytes (const uint8_t* data, size_t size) : bytes (data), numBytes (size) {}

    bool isEmpty() const noexcept { return position >= numBytes; }

    /** The next sizeof (T) bytes as a T (a number of any bit pattern, NaNs included). */
    template<typename T>
    T next() noexcept
    {
        T value {};
        const auto count = position < numBytes ? std::min (sizeof (T), numBytes - position) : 0;
        std::memcpy (&value, bytes + position, count);
        position += count;
        return value;
    }

    bool nextBool() noexcept { return (next<uint8_t>() & 1) != 0; }

    /** A whole number in min..max. */
    int nextInt (int min, int max) noexcept { return min + (int) (next<uint16_t>() % (uint32_t) (max - min + 1)); }

    template<typename T, size_t N>
    const T& pick (const T (&choices)[N]) noexcept
    {
        return choices[next<uint8_t>() % N];
    }

private:
    const uint8_t* bytes;
    size_t numBytes;
    size_t position = 0;
};
