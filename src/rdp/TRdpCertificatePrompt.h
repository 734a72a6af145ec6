#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>

// A server (or gateway) certificate that the known-hosts store does not vouch for.
struct TRdpCertificateInfo
{
    QString Host;
    int Port = 0;
    QString CommonName;
    QString Subject;
    QString Issuer;
    QString Fingerprint;
    bool Changed = false; // the store knows another certificate for this host
    QString OldSubject;
    QString OldIssuer;
    QString OldFingerprint;
    bool Gateway = false;
    bool NameMismatch = false; // issued to another name than the one connected to
};

// The user's answer, with FreeRDP's numbering (1 stores the certificate in the known-hosts store).
enum class TRdpCertificateAnswer { Refuse = 0, AcceptAlways = 1, AcceptOnce = 2 };

// Asks the user whether to trust a certificate: accept once, always, or refuse. Tests install a hook that answers
// in place of the user.
class TRdpCertificatePrompt
{
public:
    using THook = std::function<TRdpCertificateAnswer(const TRdpCertificateInfo &)>;

    // An empty hook brings the dialog back.
    static void SetHook(THook hook);
    // Asks without blocking; done is called exactly once, with Refuse when the dialog is closed. The returned
    // dialog (none when the hook answered) may be closed by the caller, which counts as a refusal.
    static QPointer<QMessageBox> Ask(QWidget *parent, const TRdpCertificateInfo &info,
                                     std::function<void(TRdpCertificateAnswer)> done);
    // The question's text in the interface language (also used for the log).
    static QString Text(const TRdpCertificateInfo &info);
};
