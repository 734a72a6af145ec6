#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

// A class element for tests, made from a few values and accounts, in the service's namespace.
namespace TClassXml {

struct TAccount
{
    QString User;
    QString Password;
    QString Port; // a null text leaves the element out
    QString Logon;
};

inline QString Escape(const QString &text)
{
    return text.toHtmlEscaped();
}

inline QString ClassText(const QList<TAccount> &accounts, const QString &extraElements = QString())
{
    QString xml = QStringLiteral("<CloudAppClassDto xmlns=\"http://schemas.datacontract.org/2004/07/"
                                 "Quenvar.Cloud.Contracts\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                 "<Code>QCA-101</Code><RemoteUsernames>");
    for (const TAccount &a : accounts) {
        xml += QStringLiteral("<CloudAppRemoteUsernameDto><Logonname>") + Escape(a.Logon) +
               QStringLiteral("</Logonname><Password>") + Escape(a.Password) + QStringLiteral("</Password>");
        if (!a.Port.isNull())
            xml += QStringLiteral("<Port>") + Escape(a.Port) + QStringLiteral("</Port>");
        xml +=
            QStringLiteral("<Username>") + Escape(a.User) + QStringLiteral("</Username></CloudAppRemoteUsernameDto>");
    }
    return xml + QStringLiteral("</RemoteUsernames>") + extraElements + QStringLiteral("</CloudAppClassDto>");
}

inline QDomDocument Document(const QString &text)
{
    QDomDocument document;
    document.setContent(text, true);
    return document;
}

} // namespace TClassXml
