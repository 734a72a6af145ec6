#pragma once

#include <QtGlobal>

// The factor by which time limits of tests are stretched: QUENVAR_TEST_SLACK, which the sanitizer run sets
// (everything runs a few times slower there); 1 otherwise.
inline int TestSlack()
{
    bool ok = false;
    const int slack = qEnvironmentVariableIntValue("QUENVAR_TEST_SLACK", &ok);
    return ok && slack > 0 ? slack : 1;
}
