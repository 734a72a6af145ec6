#pragma once

// How many screens the computer has: Qt's screen list, unless a test set a number.
namespace TScreenCount {

int MonitorCount();
// A fixed count for tests; 0 returns to Qt's screen list.
void SetOverride(int count);

} // namespace TScreenCount
