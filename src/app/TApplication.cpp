#include "app/TApplication.h"

#include "dialogs/TModalRunner.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <exception>

Q_LOGGING_CATEGORY(lcApplication, "quenvar.app")

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(tr("An unknown error occurred."));
    }
    return false;
}

void TApplication::ShowException(const QString &message)
{
    qCCritical(lcApplication) << "unhandled error:" << message;
    QMessageBox box(QMessageBox::Critical, tr("Error"), message, QMessageBox::Ok, activeWindow());
    box.setObjectName(QStringLiteral("ExceptionMessage"));
    TModalRunner::Exec(&box, TModalRunner::TActivation::NoActivation);
}
