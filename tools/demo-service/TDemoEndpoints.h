#pragma once

#include "TDemoAnswerBuilder.h"
#include "TDemoFeedbackStore.h"
#include "TDemoServiceOptions.h"
#include "TDemoUserTable.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>

#include <functional>

// What the demo service answers on each of its addresses. The paths are those the client uses by default
// below the service base address.
class TDemoEndpoints
{
public:
    static constexpr char LoginPath[] = "/api/public/cloudapp";
    static constexpr char StatusPath[] = "/api/public/externalmessage/";
    static constexpr char FeedbackPath[] = "/api/public/feedback";
    static constexpr char HelpGermanPath[] = "/DownloadCaHelpFileGerman";
    static constexpr char HelpEnglishPath[] = "/DownloadCaHelpFileEnglish";
    static constexpr char Html5Path[] = "/html5/";
    static constexpr char FeedbackPagePath[] = "/feedback";
    static constexpr char Realm[] = "Quenvar University Cloud";
    static constexpr char UserNameSalt[] = "KWPZCloud";

    TDemoEndpoints(const TDemoServiceOptions &options, const TDemoUserTable &users, const TDemoAnswerBuilder &builder,
                   const TDemoFeedbackStore &store);

    void SetHelpDocuments(const QByteArray &english, const QByteArray &german);
    // Receives one line for every notable event (refused logins, stored evaluations).
    void SetLog(std::function<void(const QString &)> log) { fLog = std::move(log); }

    // GET: Basic challenge until the credentials are right; then the user hash of the address must be the
    // authenticated user's, and the answer is the user's "CloudAppDto".
    QHttpServerResponse Login(const QHttpServerRequest &request) const;
    // GET: {"externalMessage": ...} with the configured status code.
    QHttpServerResponse Status() const;
    QHttpServerResponse Help(bool german) const;
    // PUT: the evaluation of an authenticated user, checked and stored; 200 with an empty body when kept.
    QHttpServerResponse Feedback(const QHttpServerRequest &request) const;
    QHttpServerResponse Html5Page() const;
    // The web evaluation page a class's evaluation button opens; names the class's feedback code.
    QHttpServerResponse FeedbackPage(const QHttpServerRequest &request) const;

    static QHttpServerResponse Challenge();

private:
    void Log(const QString &line) const;

    const TDemoServiceOptions &fOptions;
    const TDemoUserTable &fUsers;
    const TDemoAnswerBuilder &fBuilder;
    const TDemoFeedbackStore &fStore;
    QByteArray fHelpEnglish;
    QByteArray fHelpGerman;
    std::function<void(const QString &)> fLog;
};
