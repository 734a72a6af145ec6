#pragma once

class QWidget;
struct TMainComponents;

// Builds the black status bar: restart link and status line at the left, service status dot and about at
// the right.
class TMainBottomBar
{
public:
    static constexpr int Height = 16;

    static void Build(TMainComponents &c, QWidget *window);
};
