#include "app/TProgramEntry.h"

#include "app/TApplication.h"
#include "app/TQuenuCloudMain.h"

#include <memory>

int TProgramEntry::Run(int argc, char **argv, const std::function<void(TQuenuCloudMain &)> &beforeLoop)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuenvarUniversityCloudApp"));
    QApplication::setOrganizationName(QStringLiteral("Quenvar"));
    // No application display name: the platform would append it to every window title, and the main window's
    // title is to read exactly "Quenvar University Cloud App". Message boxes carry "Quenvar University Cloud"
    // as their own title.

    // The main window first; the dialogs after it see the interface language it settled.
    std::unique_ptr<TQuenuCloudMain> window;
    try {
        window = std::make_unique<TQuenuCloudMain>();
        window->CreateDialogs();
    } catch (const std::exception &error) {
        TApplication::ShowException(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    window->showMaximized();
    try {
        window->FormActivate();
    } catch (const std::exception &error) {
        TApplication::ShowException(QString::fromLocal8Bit(error.what()));
    }
    if (beforeLoop)
        beforeLoop(*window);
    return app.exec();
}
