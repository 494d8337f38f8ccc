#pragma once

/** The processor time the calling thread has used so far, in milliseconds, user and system time
    together: what a piece of work costs, which a busy machine does not stretch as it stretches
    the time on the clock. */
double threadCpuMilliseconds();
