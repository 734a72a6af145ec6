#pragma once

class QWidget;
struct TMainComponents;

// Builds the black top bar with its page buttons, the session panel, the user panel and the menu icon, and
// below it the messages panel.
class TMainTopBar
{
public:
    static constexpr int MenuHeight = 28;
    static constexpr int IconBox = 28;

    static void Build(TMainComponents &c, QWidget *window);
};
