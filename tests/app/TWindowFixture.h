#pragma once

#include <QString>

class TQuenuCloudMain;

// Login answers for the window: read from tests/app/fixtures with their dates placed around today, and
// handed to the window through the service client's answer processing.
namespace TWindowFixture {

// The fixture's text; "{DAY+n HH:MM}" becomes that local time n days from today, written in UTC.
QString LoginAnswer(const QString &fileName = QStringLiteral("login_answer.xml"));
// Processes a login answer (status 200) into the window as the login does.
void ApplyAnswer(TQuenuCloudMain &window, const QString &content);

} // namespace TWindowFixture
