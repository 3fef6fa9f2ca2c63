#ifndef RAWHELPERLIMITS_H
#define RAWHELPERLIMITS_H

#include "imagebudget.h"

// The limits the RAW helper process runs under, shared with the plug-in that words its death.

// Processor time for one file: a 150-megapixel development takes about 15 s on one core of a
// current machine, and several times that under the sanitizers.
constexpr int RAW_HELPER_CPU_SECONDS_PER_FILE = 120;

// Address space: the file (up to the size cap), LibRaw's sensor buffer (up to 8 bytes a pixel of
// the budget), its 16-bit working picture (8), its 8-bit output (3), the picture handed back
// (4) and its copy in shared memory (4), with a margin for code, stacks and LibRaw's tables.
constexpr qint64 RAW_HELPER_ADDRESS_SPACE_BYTES = RAW_FILE_BYTES_CAP
    + IMAGE_PIXEL_BUDGET * (8 + 8 + 3 + 4 + 4) + (qint64(1) << 30);

#endif // RAWHELPERLIMITS_H
