// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzEntries.h"

// Each input goes to the run-file reader; libFuzzer expects 0 back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::runFile(data, size);
    return 0;
}
