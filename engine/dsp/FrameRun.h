#pragma once

#include "lanes/LaneInline.h"

#include <array>

/** A value for every frame of a run of frames: one per frame while it moves, one shared by the
    whole run while it stands still. Reading it costs the same either way.
*/
template<typename Value>
class FrameRun
{
public:
    static constexpr int maxLength = 512;

    /** Room on either side of a run's frames: code that runs ahead of or behind a run (the first
        and last steps of a pipeline, whole registers of lanes) may read this far past its ends,
        and finds values of the storage there, though not of the run. */
    static constexpr int margin = 8;

    using Storage = std::array<Value, margin + maxLength + margin>;

    /** Where a run's first value lies in its storage. */
    static Value* first (Storage& storage) noexcept { return storage.data() + margin; }

    /** The run in the storage: each of its frames' values when moving, else the first for all. */
    static FrameRun over (const Storage& storage, bool moving) noexcept { return FrameRun (storage.data() + margin, moving ? ~0 : 0); }

    /** Fills the storage from nextValue: once per frame when moving, else once. */
    template<typename NextValue>
    static FrameRun fill (Storage& storage, int length, bool moving, NextValue&& nextValue) noexcept
    {
        auto* values = first (storage);

        for (int i = 0; i < (moving ? length : 1); ++i)
            values[i] = nextValue();

        return over (storage, moving);
    }

    PORVISCO_LANE_INLINE const Value& operator[] (int frame) const noexcept { return values[frame & mask]; }

    bool isMoving() const noexcept { return mask != 0; }

private:
    FrameRun (const Value* valuesToUse, int maskToUse) noexcept : values (valuesToUse), mask (maskToUse) {}

    const Value* values;
    int mask; // all bits while moving, else 0
};
