#pragma once

#include <cstddef>
#include <cstdint>

// Each fuzz target defines these two; libFuzzer calls them in a fuzzing build, the replay driver otherwise.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// A broken property: reports it and aborts, so the fuzzer keeps the input and the replay fails.
[[noreturn]] void FuzzFailure(const char *what);
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            FuzzFailure(#condition);                                                                                   \
    } while (false)
