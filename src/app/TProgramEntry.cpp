#include "app/TProgramEntry.h"

#include "app/TApplication.h"
#include "app/TQuenuCloudMain.h"

#include <memory>

int TProgramEntry::Run(int argc, char **argv, const std::function<void(TQuenuCloudMain &)> &beforeLoop)
{
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuenvarUniversityCloudApp"));
    QApplication::setOrganizationName(QStringLiteral("Quenvar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quenvar University Cloud"));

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
