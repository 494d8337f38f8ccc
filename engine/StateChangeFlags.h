#pragma once

#include <atomic>

/** A flag that several threads may raise at once: it reads as set while any of them holds it.
    The audio thread and parameterChanged only ever read it. */
using StateChangeFlag = std::atomic<int>;

/** Raises the given flags (either may be null) for the lifetime of this object.
    Wrap exactly the replacement of the parameter state in one, nothing before or after it. */
class ScopedStateChange
{
public:
    ScopedStateChange (StateChangeFlag* applyingStateToUse, StateChangeFlag* ignoreParamChangesToUse) noexcept
        : applyingState (applyingStateToUse), ignoreParamChanges (ignoreParamChangesToUse)
    {
        raise (applyingState, 1);
        raise (ignoreParamChanges, 1);
    }

    ~ScopedStateChange()
    {
        raise (ignoreParamChanges, -1);
        raise (applyingState, -1);
    }

    ScopedStateChange (const ScopedStateChange&) = delete;
    ScopedStateChange& operator= (const ScopedStateChange&) = delete;

private:
    static void raise (StateChangeFlag* flag, int delta) noexcept
    {
        if (flag != nullptr)
            flag->fetch_add (delta);
    }

    StateChangeFlag* applyingState;
    StateChangeFlag* ignoreParamChanges;
};
