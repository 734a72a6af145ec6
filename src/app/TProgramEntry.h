#pragma once

#include <functional>

class TQuenuCloudMain;

// The program: the application object, the windows in their order, the message loop.
class TProgramEntry
{
public:
    // beforeLoop, if given, sees the main window after it was shown and activated, just before the loop runs.
    static int Run(int argc, char **argv, const std::function<void(TQuenuCloudMain &)> &beforeLoop = {});
};
