#pragma once

#include <array>

/** A value for every frame of a run of frames: one per frame while it moves, one shared by the
    whole run while it stands still. Reading it costs the same either way.
*/
template<typename Value>
class FrameRun
{
public:
    static constexpr int maxLength = 512;
    using Storage = std::array<Value, maxLength>;

    /** Fills the storage from nextValue: once per frame when moving, else once. */
    template<typename NextValue>
    static FrameRun fill (Storage& storage, int length, bool moving, NextValue&& nextValue) noexcept
    {
        const auto count = moving ? length : 1;

        for (int i = 0; i < count; ++i)
            storage[(size_t) i] = nextValue();

        return FrameRun (storage.data(), moving ? ~0 : 0);
    }

    const Value& operator[] (int frame) const noexcept { return values[frame & mask]; }

    bool isMoving() const noexcept { return mask != 0; }

private:
    FrameRun (const Value* valuesToUse, int maskToUse) noexcept : values (valuesToUse), mask (maskToUse) {}

    const Value* values;
    int mask; // all bits while moving, else 0
};
