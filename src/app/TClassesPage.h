#pragma once

class QWidget;
struct TMainComponents;

// Builds the classes page: the connection-test panel, the header and class list, and the trainer panel.
class TClassesPage
{
public:
    static void Build(TMainComponents &c, QWidget *pageArea);
    // PanelTestModeResize: centres the test button in its panel.
    static void PanelTestModeResize(TMainComponents &c);
};
