#pragma once

class TQuenuCloudMain;

// Binds the window's components, actions, timers and service objects to the window's handlers.
class TMainHandlers
{
public:
    static void Connect(TQuenuCloudMain &window);
};
