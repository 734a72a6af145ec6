/*
 * Test helpers that load a canned login answer from the fixtures directory, turning its date
 * placeholders into real UTC times. The answer is then fed to a window as if the cloud login
 * request had succeeded.
 */
#include "TWindowFixture.h"

#include "app/TMainLoginView.h"
#include "app/TQuenuCloudMain.h"
#include "cloud/TCloudLogin.h"
#include "cloud/THttpResponse.h"
#include "core/SettingsStore.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

QString TWindowFixture::LoginAnswer(const QString &fileName)
{
    QFile file(QStringLiteral(WINDOW_FIXTURES_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s not found", qPrintable(file.fileName()));
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression placeholder(QStringLiteral("\\{DAY([+-]\\d+) (\\d\\d):(\\d\\d)\\}"));
    QRegularExpressionMatch match;
    // Each pass replaces the first remaining placeholder, and the loop ends once none is left. For
    // example, {DAY+1 08:30} becomes tomorrow at 08:30 local time, written as UTC with a Z suffix,
    // so fixtures hold on any day.
    while ((match = placeholder.match(text)).hasMatch()) {
        const QDateTime local(QDate::currentDate().addDays(match.captured(1).toInt()),
                              QTime(match.captured(2).toInt(), match.captured(3).toInt()), Qt::LocalTime);
        text.replace(match.capturedStart(), match.capturedLength(),
                     local.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
    }
    return text;
}

void TWindowFixture::ApplyAnswer(TQuenuCloudMain &window, const QString &content)
{
    // The login keeps the answer document, which the class records read; it lives as long as the window.
    auto *login = new TCloudLogin(window.IniFile.get(), &window.EventLog(), &window.StatusMonitor(),
                                  &window.LoginView(), &window);
    THttpResponse response;
    response.StatusCode = 200;
    response.StatusText = QStringLiteral("OK");
    response.MimeType = QStringLiteral("application/xml");
    response.CharSet = QStringLiteral("utf-8");
    response.Content = content.toUtf8();
    // The length is the UTF-8 byte count of the content, not its character count.
    response.ContentLength = response.Content.size();
    login->netHTTPRequestCloudRequestCompleted(response);
}
