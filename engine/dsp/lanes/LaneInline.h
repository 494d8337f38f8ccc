#pragma once

/* Marks a function that is always inlined where it is called. The lane functions keep their
   constants in registers that way and nothing spills around a call; and a small helper that code
   built for AVX2 calls leaves no copy of its own there, which the linker could otherwise pick for
   code that must run on every processor. */
#if defined(__GNUC__)
#define PORVISCO_LANE_INLINE __attribute__ ((always_inline)) inline
#else
#define PORVISCO_LANE_INLINE inline
#endif
