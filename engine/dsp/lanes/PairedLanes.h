#pragma once

/** Twice the lanes of a lane type, in two of its registers: the low half and the high half. Every
    operation is the half's operation on each half. */
template<typename Half>
class PairedLanes
{
public:
    static constexpr int size = 2 * Half::size;

    PairedLanes() noexcept = default;
    PairedLanes (Half lowHalf, Half highHalf) noexcept : low (lowHalf), high (highHalf) {}

    static PairedLanes broadcast (float x) noexcept { return { Half::broadcast (x), Half::broadcast (x) }; }

    friend PairedLanes operator+ (PairedLanes a, PairedLanes b) noexcept { return { a.low + b.low, a.high + b.high }; }
    friend PairedLanes operator- (PairedLanes a, PairedLanes b) noexcept { return { a.low - b.low, a.high - b.high }; }
    friend PairedLanes operator* (PairedLanes a, PairedLanes b) noexcept { return { a.low * b.low, a.high * b.high }; }

    static PairedLanes select (PairedLanes mask, PairedLanes ifSet, PairedLanes otherwise) noexcept
    {
        return { Half::select (mask.low, ifSet.low, otherwise.low), Half::select (mask.high, ifSet.high, otherwise.high) };
    }

    Half low, high;
};
