#include "app/SettingsStore.h"
#include "app/TLanguage.h"
#include "platform/QuenvarConstants.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuenvarUniversityCloudApp"));
    QApplication::setOrganizationName(QStringLiteral("Quenvar"));
    SettingsStore settings;
    TLanguage::DecideFromSetting(
        settings.ReadString(QLatin1String(QuenvarConstants::SettingsKey), QStringLiteral("Language"), QStringLiteral("0")));
    TLanguage::InstallTranslator();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quenvar University Cloud App"));
    window.setCentralWidget(new QLabel(QStringLiteral("Quenvar University Cloud App"), &window));
    window.resize(1180, 661);
    window.show();
    return app.exec();
}
