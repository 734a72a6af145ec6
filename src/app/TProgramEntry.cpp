#include "app/TProgramEntry.h"

#include "app/TApplication.h"
#include "app/TCommandLine.h"
#include "app/TLogPanel.h"
#include "app/TQuenuCloudMain.h"
#include "cloud/THelpDownload.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <memory>

Q_LOGGING_CATEGORY(lcProgramStart, "quenvar.app.start")

namespace {

// Notes the main window's first paint with the time it took and where the window keeps its files, for
// support questions about a slow start or a missing log file.
class TFirstPaintNote : public QObject
{
public:
    explicit TFirstPaintNote(TQuenuCloudMain *window)
        : QObject(window)
        , fWindow(window)
    {
        fClock.start();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == fWindow && event->type() == QEvent::Paint) {
            fWindow->removeEventFilter(this);
            const TLogPanel *logPanel = fWindow->findChild<TLogPanel *>();
            const THelpDownload *help = fWindow->findChild<THelpDownload *>();
            qCDebug(lcProgramStart).noquote() << "first paint after" << fClock.elapsed()
                                              << "ms; log file:" << (logPanel ? logPanel->SaveFileName : QString())
                                              << "; help document:" << (help ? help->DocumentPath : QString());
            deleteLater();
        }
        return false;
    }

private:
    TQuenuCloudMain *fWindow;
    QElapsedTimer fClock;
};

} // namespace

int TProgramEntry::Run(int argc, char **argv, const std::function<void(TQuenuCloudMain &)> &beforeLoop)
{
    if (const std::optional<int> exitCode = TCommandLine::Answer(argc, argv))
        return *exitCode;

    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuenvarUniversityCloudApp"));
    QApplication::setOrganizationName(QStringLiteral("Quenvar"));
    // No application display name: the platform would append it to every window title, and the main window's
    // title is to read exactly "Quenvar University Cloud App". Message boxes carry "Quenvar University Cloud"
    // as their own title.
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUENVAR_APP_ID));

    // The main window first; the dialogs after it see the interface language it settled.
    std::unique_ptr<TQuenuCloudMain> window;
    try {
        window = std::make_unique<TQuenuCloudMain>();
        window->CreateDialogs();
    } catch (const std::exception &error) {
        TApplication::ShowException(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    window->installEventFilter(new TFirstPaintNote(window.get()));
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
