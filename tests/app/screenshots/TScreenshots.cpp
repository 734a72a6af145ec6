// Renders the window's pages, the main menu and the dialogs to PNG files for review, in one language per run.
//   quenvar_screenshots --lang en|de --out <folder>
// Runs on the offscreen platform with its own settings folder; a local status server keeps the status green.
#include "TWindowFixture.h"

#include "app/TApplication.h"
#include "app/TClassListWidget.h"
#include "app/TImage.h"
#include "app/TMainPages.h"
#include "app/TQuenuCloudMain.h"
#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "dialogs/TCloudAbout.h"
#include "dialogs/TDialogStudents.h"
#include "dialogs/TDisconnectError.h"
#include "dialogs/TLoginError.h"
#include "dialogs/TModalRunner.h"
#include "dialogs/TQuenvarUniversityCloudLicenseDlg.h"
#include "evaluation/TCourseFeedback.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"
#include "platform/TShellRecorder.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpServer>
#include <cstdio>

namespace {

const QString Key = QLatin1String(QuenvarConstants::SettingsKey);

void Settle(int ms = 50)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool Save(const QImage &image, const QDir &out, const QString &name)
{
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Runs the dialog through the program's modal runner and grabs it while it shows; then closes it.
QImage GrabModal(const std::function<void()> &open, const std::function<void(QDialog *)> &close)
{
    QImage image;
    TModalRunner::SetHook([&](QDialog *dialog) {
        Settle();
        if (image.isNull())
            image = dialog->grab().toImage();
        close(dialog);
    });
    open();
    TModalRunner::SetHook(nullptr);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QString language = QStringLiteral("en");
    QString outFolder = QStringLiteral("screenshots");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--lang"))
            language = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--out"))
            outFolder = args.at(i + 1);
    }
    QDir out(outFolder);
    out.mkpath(QStringLiteral("."));

    QHttpServer status;
    status.route(QStringLiteral("/status"), [] { return QStringLiteral("{\"externalMessage\":\"\"}"); });
    const quint16 port = status.listen(QHostAddress::LocalHost, 0);
    SettingsStore settings;
    settings.WriteString(Key, QStringLiteral("Language"), language == QLatin1String("de") ? "2" : "1");
    settings.WriteString(Key, QStringLiteral("CloudStatusUrl"), QStringLiteral("http://127.0.0.1:%1/status").arg(port));
    settings.DeleteValue(Key, QStringLiteral("Settings"));

    bool ok = true;
    const QString answer = TWindowFixture::LoginAnswer();
    for (const QSize size : {QSize(1180, 661), QSize(1920, 1080)}) {
        const QString suffix = QStringLiteral("_%1_%2x%3").arg(language).arg(size.width()).arg(size.height());
        TQuenuCloudMain window;
        window.CreateDialogs();
        window.resize(size);
        window.show();
        window.FormActivate();
        window.Components.LoginUser->setText(QStringLiteral("jane.doe@cloud.quenvar.example"));
        window.Components.LoginPassword->setText(QStringLiteral("Spring-2024"));
        Settle(300);
        ok &= Save(window.grab().toImage(), out, QStringLiteral("login") + suffix);

        TWindowFixture::ApplyAnswer(window, answer);
        Settle();
        ok &= Save(window.grab().toImage(), out, QStringLiteral("classes") + suffix);
        // The later cards: the class the user trains and the one without place.
        window.Components.ListBoxClasses->scrollToBottom();
        Settle();
        ok &= Save(window.grab().toImage(), out, QStringLiteral("classes_end") + suffix);
        window.Components.ListBoxClasses->scrollToTop();

        // The main menu over the classes page, where the menu icon opens it.
        window.ActionShow(window.Components.ImageTopUserMenu);
        Settle();
        QImage composed = window.grab().toImage();
        QMenu *menu = window.Components.PopupMenuMain;
        {
            QPainter painter(&composed);
            // The offscreen screen is smaller than the window, so the menu is drawn where the window puts it.
            painter.drawImage(window.mapFromGlobal(window.Pages().MainMenuPosition()), menu->grab().toImage());
        }
        menu->hide();
        ok &= Save(composed, out, QStringLiteral("menu") + suffix);

        if (size.width() != 1180)
            continue;
        const auto closeOk = [](QDialog *dialog) { dialog->done(1); };
        ok &= Save(GrabModal([&] { window.ShowError(QStringLiteral("404=Not Found")); }, closeOk), out,
                   QStringLiteral("login_error_") + language);
        window.DisconnectError->SetReason(
            2308, QStringLiteral("The connection was closed by the remote computer. This can happen when the network "
                                 "connection was interrupted or the remote computer was restarted."));
        ok &= Save(GrabModal([&] { TModalRunner::Exec(window.DisconnectError); }, closeOk), out,
                   QStringLiteral("disconnect_error_") + language);
        ok &= Save(GrabModal([&] { window.ActionAboutExecute(); }, closeOk), out, QStringLiteral("about_") + language);
        ok &= Save(GrabModal([&] { TModalRunner::Exec(window.QuenvarUniversityCloudLicenseDlg); }, closeOk), out,
                   QStringLiteral("terms_") + language);
        // The course evaluation form of the first class, in the run's language, at its top and at its end.
        if (tQuenuClass *record = window.Components.ListBoxClasses->Object(0)) {
            for (const bool end : {false, true}) {
                QImage form;
                TModalRunner::SetHook([&](QDialog *dialog) {
                    const QString radio = language == QLatin1String("de") ? QStringLiteral("RadioButtonGerman")
                                                                          : QStringLiteral("RadioButtonEnglish");
                    dialog->findChild<QRadioButton *>(radio)->click();
                    if (end) {
                        QScrollBar *bar =
                            dialog->findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->verticalScrollBar();
                        bar->setValue(bar->maximum());
                    }
                    Settle();
                    form = dialog->grab().toImage();
                    dialog->reject();
                });
                window.OpenCourseEvaluation(record);
                TModalRunner::SetHook(nullptr);
                ok &= Save(form, out, QStringLiteral("evaluation_%1_").arg(end ? "end" : "top") + language);
            }
        }

        // The students of the class the user trains, and the remote desktop app dialog of a joinable class
        // (the app itself is not started here).
        TClassListWidget *list = window.Components.ListBoxClasses;
        for (int row = 0; row < list->count(); ++row) {
            tQuenuClass *record = list->Object(row);
            if (record->IsTrainer()) {
                TDialogStudents students(&window);
                students.QuenuClass = record;
                ok &= Save(GrabModal([&] { TModalRunner::Exec(&students); }, closeOk), out,
                           QStringLiteral("students_") + language);
            }
            if (record->ValueAsString(QStringLiteral("Code")) == QLatin1String("QCA-101")) {
                list->setCurrentRow(row);
                TShellRecorder shell;
                ok &= Save(GrabModal([&] { window.ActionConnectViaRDPExecute(nullptr); }, closeOk), out,
                           QStringLiteral("remote_desktop_app_") + language);
            }
        }
    }
    return ok ? 0 : 1;
}
