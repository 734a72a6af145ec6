// The dialogs: the results of the error dialogs, the modal runner's activation rule, the about box and the terms.
#include "dialogs/TCloudAbout.h"
#include "dialogs/TDisconnectError.h"
#include "dialogs/TLoginError.h"
#include "dialogs/TModalRunner.h"
#include "dialogs/TQuenvarUniversityCloudLicenseDlg.h"
#include "platform/TProgramFolder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

class TestDialogs : public QObject
{
    Q_OBJECT

private:
    QObject fOwner;
    int fActivations = 0;

private Q_SLOTS:
    void init()
    {
        fActivations = 0;
        TModalRunner::SetActivationHandler(&fOwner, [this] { ++fActivations; });
    }
    void cleanup()
    {
        TModalRunner::SetHook(nullptr);
        TModalRunner::SetActivationHandler(nullptr, nullptr);
    }

    void disconnectResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("reconnect") << "ButtonReconnect" << 10;
        QTest::newRow("restart") << "ButtonRestart" << 4;
        QTest::newRow("close") << "ButtonOK" << 1;
        QTest::newRow("close box") << "" << 1;
    }
    void disconnectResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        TDisconnectError dialog;
        dialog.SetReason(2308, QStringLiteral("Socket closed."));
        QCOMPARE(dialog.Message1Label2->text(), QStringLiteral("#2308"));
        QCOMPARE(dialog.Message1Text1->text(), QStringLiteral("Socket closed."));
        QVERIFY(dialog.ButtonOK->isDefault());
        TModalRunner::SetHook([&](QDialog *shown) {
            if (button.isEmpty())
                shown->close();
            else
                shown->findChild<QPushButton *>(button)->click();
        });
        QCOMPARE(TModalRunner::Exec(&dialog), result);
        QCOMPARE(fActivations, 1);
        // The English dialog has no caption.
        QCOMPARE(dialog.windowTitle(), QString());
    }

    void loginErrorShowsTextAndReturnsOk()
    {
        TLoginError dialog;
        QStringList seen;
        TModalRunner::SetHook([&](QDialog *shown) {
            seen << static_cast<TLoginError *>(shown)->Message6->text();
            static_cast<TLoginError *>(shown)->ButtonOK->click();
        });
        dialog.SetErrorText(QStringLiteral("404=Not Found"));
        QCOMPARE(TModalRunner::Exec(&dialog), TLoginError::ResultOk);
        dialog.SetErrorText(QStringLiteral("invalid Data received"));
        QCOMPARE(TModalRunner::Exec(&dialog), TLoginError::ResultOk);
        QCOMPARE(seen, (QStringList{"404=Not Found", "invalid Data received"}));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Error"));
        QVERIFY(dialog.Message6->wordWrap());
    }

    void aboutBoxAndNestedTerms()
    {
        TQuenvarUniversityCloudLicenseDlg terms;
        TCloudAbout about(&terms, TProgramFolder::ProgramFilePath());
        QCOMPARE(about.Version->text(), QStringLiteral("Version 2.4.1"));
        QCOMPARE(about.LabelBuild->text(), QStringLiteral("Build 2.4.1.246"));
        QCOMPARE(about.LabelAutor->text(), QStringLiteral("Author:"));
        QCOMPARE(about.ButtonLicense->text(), QStringLiteral("License Agreement"));
        QCOMPARE(about.size(), QSize(593, 277));
        QCOMPARE(about.ButtonOK->geometry(), QRect(151, 172, 137, 27));
        // Every text fits its label.
        for (QLabel *label : about.findChildren<QLabel *>())
            QVERIFY2(label->width() >= label->sizeHint().width() || label->text().isEmpty(),
                     qPrintable(label->objectName()));

        QStringList opened;
        TModalRunner::SetHook([&](QDialog *shown) {
            opened << shown->objectName() + QLatin1Char('@') + QString::number(TModalRunner::Depth());
            if (shown == &about && opened.size() == 1) {
                about.ButtonLicense->click();
                QCOMPARE(fActivations, 0); // back in the about box, not in the main window
                about.ButtonOK->click();
            } else {
                shown->close();
            }
        });
        QCOMPARE(TModalRunner::Exec(&about), int(QDialog::Accepted));
        QCOMPARE(opened, (QStringList{"CloudAbout@1", "QuenvarUniversityCloudLicenseDlg@2"}));
        QCOMPARE(fActivations, 1);
        QCOMPARE(TModalRunner::Depth(), 0);
    }

    void aboutWithoutVersionRecord()
    {
        TCloudAbout about(nullptr, QStringLiteral(QUENVAR_FIXTURES_DIR "/no-such-program"));
        QCOMPARE(about.LabelBuild->text(), QStringLiteral("Build ?"));
        about.ButtonLicenseClick(); // no terms dialog: nothing happens
        QCOMPARE(fActivations, 0);
    }

    void termsText()
    {
        TQuenvarUniversityCloudLicenseDlg terms;
        QCOMPARE(terms.windowTitle(), QStringLiteral("License Terms for the Use of this Computer Software"));
        QCOMPARE(terms.size(), QSize(1056, 491));
        QVERIFY(terms.RichText->isReadOnly());
        QCOMPARE(terms.RichText->focusPolicy(), Qt::ClickFocus);
        const QStringList lines = terms.RichText->toPlainText().split(QLatin1Char('\n'));
        // The eight sections with their numbered paragraphs, in order.
        const QStringList expected{"1.",  "2.", "2.1", "2.2", "2.3", "2.4", "2.5", "2.6", "3.",  "4.",  "4.1", "4.2",
                                   "4.3", "5.", "5.1", "5.2", "5.3", "5.4", "6.",  "7.",  "7.1", "7.2", "7.3", "8."};
        QStringList numbers;
        static const QRegularExpression numbered(QStringLiteral("^(\\d\\.(\\d)?)\\t\\S"));
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = numbered.match(line);
            if (match.hasMatch())
                numbers << match.captured(1);
            else
                QVERIFY2(line.isEmpty() || line.startsWith(QLatin1Char('\t')) ||
                             line.startsWith(QLatin1String("License")),
                         qPrintable(line));
        }
        QCOMPARE(numbers, expected);
        for (const char *heading : {"1.\tFormation of Agreement", "2.\tScope of License", "3.\tReservation of Rights",
                                    "4.\tDelivery of Software", "5.\tWarranty", "6.\tMaintenance", "7.\tLiability",
                                    "8.\tConcluding Provisions"})
            QVERIFY2(lines.contains(QString::fromLatin1(heading)), heading);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_Dialogs.moc"
