/*
 * Reports a broken fuzz property on standard error and aborts the process.
 */
#include "TFuzzTarget.h"

#include <cstdio>
#include <cstdlib>

void FuzzFailure(const char *what)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}
