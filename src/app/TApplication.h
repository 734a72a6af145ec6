#pragma once

#include <QApplication>

// The application object. An error that no handler caught ends up here and is shown to the user in a
// message box; the program goes on.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
    // The program's general error display.
    static void ShowException(const QString &message);
};
