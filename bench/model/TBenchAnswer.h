#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// A generated login answer with many classes around today, with every child the card reads, accounts, and
// "ClientSettings" on every other class.
namespace TBenchAnswer {

inline QString ServiceText(const QDateTime &aLocal)
{
    return aLocal.toOffsetFromUtc(aLocal.offsetFromUtc()).toString(Qt::ISODate);
}

inline QString Generate(int aClasses)
{
    static const char *const thumbnails[] = {"Kelbrix.jpg",      "Tovan.jpg",  "Morlet.jpg",
                                             "Pelmira_Plus.jpg", "Drovix.jpg", "Zentil.jpg"};
    static const char *const typeNames[] = {"Instructor Led Training",  "Virtual Classroom", "Self Study",
                                            "Access to a Cloud System", "Workshop",          "Exam"};
    QString xml =
        QStringLiteral("<CloudAppDto xmlns=\"http://schemas.datacontract.org/2004/07/Quenvar.Cloud.Contracts\" "
                       "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><Classes>");
    const QDate today = QDate::currentDate();
    for (int i = 0; i < aClasses; ++i) {
        const QDateTime start(today.addDays(i % 9 - 4), QTime(9, 0), Qt::LocalTime);
        const QDateTime end(today.addDays(i % 9 - 4 + i % 3), QTime(17, 0), Qt::LocalTime);
        const int type = 1 + i % 6;
        xml += QStringLiteral("<CloudAppClassDto>");
        xml += QStringLiteral("<City>Berlin</City><ClassTypeId>%1</ClassTypeId><ClassTypeName>%2</ClassTypeName>")
                   .arg(type)
                   .arg(QLatin1String(typeNames[type - 1]));
        if (i % 2 == 0)
            xml += QStringLiteral("<ClientSettings>Feedback=2,TrainerConnectBeforeStart=1,"
                                  "\"ClassType=Access to a Cloud System\"</ClientSettings>");
        else
            xml += QStringLiteral("<ClientSettings i:nil=\"true\"/>");
        xml += QStringLiteral("<Code>QU-%1</Code><Company>Quenvar Training Centre</Company><Country>Germany</Country>")
                   .arg(i, 4, 10, QLatin1Char('0'));
        xml += QStringLiteral("<DefaultRemoteUserPassword>pw</DefaultRemoteUserPassword>"
                              "<DefaultRemoteUsername>student%1</DefaultRemoteUsername>")
                   .arg(i % 3);
        xml += QStringLiteral("<Description>Administration of cloud systems, part %1</Description>").arg(i);
        xml += QStringLiteral("<End>%1</End><EnrollmentId>%2</EnrollmentId><FeedbackCode>FB%2</FeedbackCode>")
                   .arg(ServiceText(end))
                   .arg(10000 + i);
        xml += QStringLiteral("<Hostname>lab%1.cloud.quenvar.example</Hostname><Language>en</Language>").arg(i);
        xml += QStringLiteral("<MSTeams i:nil=\"true\"/><Name>Cloud Administration %1</Name><Port>3389</Port>"
                              "<QuenuClassStatusName>Confirmed</QuenuClassStatusName>"
                              "<RdpDownloadAllowed>true</RdpDownloadAllowed>")
                   .arg(i);
        xml += QStringLiteral("<RemoteUsernames>");
        for (int a = 2; a >= 0; --a)
            xml += QStringLiteral("<CloudAppRemoteUsernameDto><Logonname i:nil=\"true\"/><Password>pw%1</Password>"
                                  "<Port>%2</Port><Username>student%1 (node %1)</Username></CloudAppRemoteUsernameDto>")
                       .arg(a)
                       .arg(a == 1 ? QStringLiteral("3390") : QString());
        xml += QStringLiteral("</RemoteUsernames>");
        xml += QStringLiteral("<Start>%1</Start><Street>Cloud Street</Street><StreetNumber>%2</StreetNumber>")
                   .arg(ServiceText(start))
                   .arg(i % 100);
        xml += QStringLiteral("<ThumbnailFileName>%1</ThumbnailFileName><Trainer>%2</Trainer>"
                              "<UsersEnrollmentStatus>Enrolled</UsersEnrollmentStatus><Zip>10115</Zip>")
                   .arg(QLatin1String(thumbnails[i % 6]))
                   .arg(i % 4 == 0 ? QStringLiteral("jdoe") : QStringLiteral("No Trainer"));
        xml += QStringLiteral("</CloudAppClassDto>");
    }
    return xml + QStringLiteral("</Classes></CloudAppDto>");
}

} // namespace TBenchAnswer
