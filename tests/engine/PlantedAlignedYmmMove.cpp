// An aligned move of a ymm register to a stack slot, which the check of the Windows AVX2 objects
// must find (AlignedYmmMoveCheckFindsAPlantedOne). Built for that test only, never linked.
asm(".text\n"
    "plantedAlignedYmmMove:\n"
    "    vmovaps %ymm0, 32(%rsp)\n"
    "    ret\n");
