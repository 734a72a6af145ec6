// A 500-class login answer from content text to the filled, sorted class list: parse and processing apart.
#include "TRecordingLoginView.h"
#include "cloud/TCloudLogin.h"
#include "cloud/TStatusMonitor.h"
#include "core/SettingsStore.h"
#include "core/TEventLog.h"
#include "model/TSortedClassList.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Files every listed record into a sorted list, as the window's class list does.
class TListView : public TRecordingLoginView
{
public:
    TSortedClassList List;
    void AddClass(std::unique_ptr<tQuenuClass> record) override
    {
        record->AddToListBox(List);
        TRecordingLoginView::AddClass(std::move(record));
    }
    void ClearClasses() override
    {
        List.Clear();
        TRecordingLoginView::ClearClasses();
    }
};

QString Answer(int classes)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QString body;
    for (int i = 0; i < classes; ++i) {
        const QDateTime start = now.addSecs(3600 * ((i * 37) % 400 - 48));
        body += QStringLiteral(
                    "<CloudAppClassDto><ClassTypeId>%1</ClassTypeId><ClassTypeName>Virtual Classroom</ClassTypeName>"
                    "<ClientSettings>Feedback=2</ClientSettings><Code>C%2</Code><Company>Quenvar AG</Company>"
                    "<Description>Course number "
                    "%2</Description><End>%3</End><Hostname>lab%2.cloud.quenvar.example</Hostname>"
                    "<Name>Class %2</Name><Port>3389</Port><QuenuClassStatusName>Scheduled</QuenuClassStatusName>"
                    "<RemoteUsernames><CloudAppRemoteUsernameDto><Logonname i:nil=\"true\"/><Password>pw</Password>"
                    "<Port>0</Port><Username>student%2</Username></CloudAppRemoteUsernameDto></RemoteUsernames>"
                    "<Start>%4</Start><Trainer>Tom "
                    "Trainer</Trainer><UsersEnrollmentStatus>Confirmed</UsersEnrollmentStatus>"
                    "</CloudAppClassDto>")
                    .arg(i % 6)
                    .arg(i)
                    .arg(start.addDays(2).toString("yyyy-MM-ddTHH:mm:ss") + "+00:00",
                         start.toString("yyyy-MM-ddTHH:mm:ss") + "+00:00");
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><CloudAppDto "
                          "xmlns=\"http://schemas.datacontract.org/2004/07/Quenu\" "
                          "xmlns:i=\"http://www.w3.org/2001/"
                          "XMLSchema-instance\"><CloudApplicationMinVersion>Duration=14,MinVersion=2.4.0.0"
                          "</CloudApplicationMinVersion><MessageStudents>Hello</MessageStudents><UpcomingClasses>%1</"
                          "UpcomingClasses>"
                          "<UserDisplayName>Anna</UserDisplayName><UserRoles><CloudAppRoleDto><Name>Student</Name></"
                          "CloudAppRoleDto>"
                          "</UserRoles></CloudAppDto>")
        .arg(body);
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    const QString content = Answer(500);
    SettingsStore settings;
    TEventLog log;
    TStatusMonitor status(&settings, &log);
    status.TimerStatus.stop();

    QList<double> parse, total, check;
    int listed = 0;
    for (int run = 0; run < 15; ++run) {
        QElapsedTimer timer;
        timer.start();
        QDomDocument document;
        document.setContent(content, true);
        parse << timer.nsecsElapsed() / 1e6;

        TListView view;
        TCloudLogin login(&settings, &log, &status, &view);
        login.OwnVersion = QStringLiteral("2.4.1.246");
        timer.restart();
        login.ProcessAnswer(content);
        total << timer.nsecsElapsed() / 1e6;
        listed = view.List.Count();

        // The look before parsing (depth, document type) that the content now passes first.
        timer.restart();
        const bool refused = !TCloudLogin::AnswerRefusal(content).isEmpty();
        check << timer.nsecsElapsed() / 1e6;
        if (refused)
            std::printf("the answer was refused\n");
    }
    const double p = Median(parse), t = Median(total), c = Median(check);
    std::printf("login answer, 500 classes (%d listed), median of 15 runs:\n", listed);
    std::printf("  parse            %7.2f ms\n", p);
    std::printf("  processing       %7.2f ms (records, filter, sort)\n", t - p);
    std::printf("  content to list  %7.2f ms (goal < 30 ms)\n", t);
    // Without the look before parsing the same work is t - c: the ratio is what the check costs a real answer.
    std::printf("  check before parse %5.2f ms; with / without it %.3f\n", c, t / (t - c));
    return 0;
}
