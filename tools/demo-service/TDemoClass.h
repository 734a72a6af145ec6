#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One remote account of a class. A null text is sent as a nil element, an empty one as an empty element.
struct TDemoRemoteAccount
{
    QString Username;
    QString Password;
    QString Port;
    QString Logonname;
};

// One class of the login answer, with the values its "CloudAppClassDto" element carries. Text values that are
// null are sent as nil elements, so the answer shows every form a value may take.
struct TDemoClass
{
    QString Code;
    QString Name;
    QString Description;
    QDateTime Start; // local time; sent with its offset from UTC
    QDateTime End;
    int ClassTypeId = 1;
    QString ClassTypeName;
    QString StatusName;
    QString EnrollmentStatus;
    QString Trainer;
    QString Company;
    QString Street;
    QString StreetNumber;
    QString Zip;
    QString City;
    QString Country;
    QString Thumbnail;
    QString Hostname;
    int Port = 3389;
    QString MSTeams;
    bool RdpDownloadAllowed = false;
    QString DefaultRemoteUsername;
    QString DefaultRemoteUserPassword;
    QString EnrollmentId;
    QString Language;
    QString FeedbackCode;
    QString ClientSettings;
    QList<TDemoRemoteAccount> Accounts;
};
