#include "app/TProgramEntry.h"

#include "app/TApplication.h"
#include "app/TQuenuCloudMain.h"

int TProgramEntry::Run(int argc, char **argv, const std::function<void(TQuenuCloudMain &)> &beforeLoop)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuenvarUniversityCloudApp"));
    QApplication::setOrganizationName(QStringLiteral("Quenvar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quenvar University Cloud"));

    // The main window first; the dialogs after it see the interface language it settled.
    TQuenuCloudMain window;
    window.CreateDialogs();
    window.showMaximized();
    window.FormActivate();
    if (beforeLoop)
        beforeLoop(window);
    return app.exec();
}
