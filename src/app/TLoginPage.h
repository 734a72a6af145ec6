#pragma once

class QWidget;
struct TMainComponents;

// Builds the login page: background, headings, the hidden class pictures and the login box; places them
// when the page changes its size.
class TLoginPage
{
public:
    static constexpr int BoxWidth = 876;
    static constexpr int BoxHeight = 301;

    static void Build(TMainComponents &c, QWidget *pageArea);
    // PanelLoginResize: centres the headings and the login box in the page.
    static void PanelLoginResize(TMainComponents &c);
};
