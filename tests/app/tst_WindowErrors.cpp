// Errors no handler catches reach the program's error display; the program goes on, and the display does not
// activate the window again (which would repeat an error of the activation itself).
#include "TWindowTestSupport.h"

#include "app/TApplication.h"
#include "app/TImage.h"
#include "dialogs/TModalRunner.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

using namespace TWindowTestSupport;

class TestWindowErrors : public QObject
{
    Q_OBJECT

private:
    QList<QPointer<QObject>> fLogins;

private Q_SLOTS:
    void cleanup() { TModalRunner::SetHook(nullptr); }

    void settingOfAnotherKindIsShownOnce()
    {
        ResetSettings();
        auto window = NewWindow(&fLogins);
        window->CreateDialogs();
        // A value of another kind than text (a rectangle): reading it fails.
        QFile file(SettingsStore::FilePath(Key()));
        QVERIFY(file.open(QIODevice::Append));
        file.write("LogFile=@Rect(0 0 1 1)\n");
        file.close();

        QStringList shown;
        TModalRunner::SetHook([&](QDialog *dialog) {
            shown << dialog->objectName();
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                shown << box->text();
            dialog->done(1);
        });
        // Closing the about box activates the window, whose first step reads the setting.
        QTest::mouseClick(window->Components.ImageCloudStatus, Qt::LeftButton);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(0), QStringLiteral("CloudAbout"));
        QCOMPARE(shown.at(1), QStringLiteral("ExceptionMessage"));
        QVERIFY2(shown.at(2).contains(QStringLiteral("LogFile")), qPrintable(shown.at(2)));
        QVERIFY(window->isVisible());
        QCOMPARE(TModalRunner::Depth(), 0);
    }
};

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestWindowErrors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowErrors.moc"
