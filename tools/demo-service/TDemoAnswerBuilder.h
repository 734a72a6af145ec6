#pragma once

#include "TDemoClassPlan.h"
#include "TDemoServiceOptions.h"
#include "TDemoUser.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes the login answer "CloudAppDto" the way the service's data-contract serializer does: members in ordinal
// order of their names, the data-contract namespace as default namespace, missing values as i:nil elements,
// no XML declaration and no white space between tags.
class TDemoAnswerBuilder
{
public:
    static constexpr char DataContractNamespace[] =
        "http://schemas.datacontract.org/2004/07/Quenu.Cloud.Web.Models.Resources.PublicApiResources";
    static constexpr char XsiNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";

    explicit TDemoAnswerBuilder(const TDemoServiceOptions &options);

    // The address given as "ConnectHTML5Url" when no option names one.
    void SetDefaultHtml5Url(const QString &url) { fDefaultHtml5Url = url; }

    QByteArray Build(const TDemoUser &user, const QDateTime &now) const;

    // The service parameters "Duration", "GatewayIntern", "ConnectHTML5Url" and "MinVersion" as comma text.
    QString ServiceParameters() const;

    // Local time as yyyy-mm-ddThh:nn:ss followed by its offset from UTC (+hh:mm or -hh:mm).
    static QString ServiceDateTime(const QDateTime &local);
    // One Name=Value item of comma text, in double quotes (inner ones doubled) when it holds blanks, commas,
    // quotes or control characters.
    static QString CommaTextItem(const QString &name, const QString &value);

    const TDemoClassPlan &Plan() const { return fPlan; }

private:
    TDemoServiceOptions fOptions;
    TDemoClassPlan fPlan;
    QString fDefaultHtml5Url;
};
