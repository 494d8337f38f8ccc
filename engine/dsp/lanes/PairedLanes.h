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

    template<typename Value>
    static PairedLanes load (const Value* p) noexcept
    {
        return { Half::load (p), Half::load (p + Half::size) };
    }

    template<typename Value>
    void store (Value* p) const noexcept
    {
        low.store (p);
        high.store (p + Half::size);
    }

    friend PairedLanes operator+ (PairedLanes a, PairedLanes b) noexcept { return { a.low + b.low, a.high + b.high }; }
    friend PairedLanes operator- (PairedLanes a, PairedLanes b) noexcept { return { a.low - b.low, a.high - b.high }; }
    friend PairedLanes operator* (PairedLanes a, PairedLanes b) noexcept { return { a.low * b.low, a.high * b.high }; }

    /** Each lane from ifSet where the same lane of the mask (of this type, or its bits) is set. */
    template<typename MaskHalf>
    static PairedLanes select (PairedLanes<MaskHalf> mask, PairedLanes ifSet, PairedLanes otherwise) noexcept
    {
        return { Half::select (mask.low, ifSet.low, otherwise.low), Half::select (mask.high, ifSet.high, otherwise.high) };
    }

    //==============================================================================
    // For lanes of floats: their bits, and their values in lanes of doubles.
    auto bits() const noexcept { return PairedLanes<decltype (low.bits())> { low.bits(), high.bits() }; }
    auto toDoubles() const noexcept { return PairedLanes<decltype (low.toDoubles())> { low.toDoubles(), high.toDoubles() }; }

    template<typename DoublesHalf>
    static PairedLanes fromDoubles (PairedLanes<DoublesHalf> d) noexcept
    {
        return { Half::fromDoubles (d.low), Half::fromDoubles (d.high) };
    }

    Half low, high;
};
