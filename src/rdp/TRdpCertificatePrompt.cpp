#include "TRdpCertificatePrompt.h"

#include "core/TLanguage.h"

#include <QPushButton>

namespace {

TRdpCertificatePrompt::THook &Hook()
{
    static TRdpCertificatePrompt::THook hook;
    return hook;
}

} // namespace

void TRdpCertificatePrompt::SetHook(THook hook)
{
    Hook() = std::move(hook);
}

QString TRdpCertificatePrompt::Text(const TRdpCertificateInfo &info)
{
    const QString target = QStringLiteral("%1:%2").arg(info.Host).arg(info.Port);
    QString text;
    if (info.Changed) {
        text = TLanguage::Pick(QStringLiteral("The certificate of %1 has CHANGED since the last connection. This can "
                                              "mean that someone is intercepting the connection."),
                               QStringLiteral("Das Zertifikat von %1 hat sich seit der letzten Verbindung GEÄNDERT. "
                                              "Das kann bedeuten, dass jemand die Verbindung abfängt."))
                   .arg(target);
    } else {
        text = (info.Gateway ? TLanguage::Pick(QStringLiteral("The identity of the Remote Desktop Gateway %1 cannot be "
                                                              "verified: its certificate is not known yet."),
                                               QStringLiteral("Die Identität des Remotedesktopgateways %1 kann nicht "
                                                              "überprüft werden: sein Zertifikat ist noch unbekannt."))
                             : TLanguage::Pick(QStringLiteral("The identity of the remote computer %1 cannot be "
                                                              "verified: its certificate is not known yet."),
                                               QStringLiteral("Die Identität des Remotecomputers %1 kann nicht "
                                                              "überprüft werden: sein Zertifikat ist noch unbekannt.")))
                   .arg(target);
    }
    if (info.NameMismatch) {
        text += QLatin1Char(' ') +
                TLanguage::Pick(QStringLiteral("The certificate was issued to \"%1\", not to the name connected to."),
                                QStringLiteral("Das Zertifikat wurde für \"%1\" ausgestellt, nicht für den "
                                               "verbundenen Namen."))
                    .arg(info.CommonName);
    }
    text += QLatin1String("\n\n") + TLanguage::Pick(QStringLiteral("Subject: "), QStringLiteral("Antragsteller: ")) +
            info.Subject + QLatin1Char('\n') +
            TLanguage::Pick(QStringLiteral("Issuer: "), QStringLiteral("Aussteller: ")) + info.Issuer +
            QLatin1Char('\n') + TLanguage::Pick(QStringLiteral("Fingerprint: "), QStringLiteral("Fingerabdruck: ")) +
            info.Fingerprint;
    if (info.Changed) {
        text +=
            QLatin1Char('\n') +
            TLanguage::Pick(QStringLiteral("Previous fingerprint: "), QStringLiteral("Bisheriger Fingerabdruck: ")) +
            info.OldFingerprint;
    }
    text += QLatin1String("\n\n") + TLanguage::Pick(QStringLiteral("Do you want to connect anyway?"),
                                                    QStringLiteral("Möchten Sie trotzdem eine Verbindung herstellen?"));
    return text;
}

QPointer<QMessageBox> TRdpCertificatePrompt::Ask(QWidget *parent, const TRdpCertificateInfo &info,
                                                 std::function<void(TRdpCertificateAnswer)> done)
{
    if (Hook()) {
        done(Hook()(info));
        return nullptr;
    }
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("RdpCertificatePrompt"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(info.Gateway ? TLanguage::Pick(QStringLiteral("Certificate of the Remote Desktop Gateway"),
                                                       QStringLiteral("Zertifikat des Remotedesktopgateways"))
                                     : TLanguage::Pick(QStringLiteral("Certificate of the remote computer"),
                                                       QStringLiteral("Zertifikat des Remotecomputers")));
    box->setText(Text(info));
    QPushButton *once = box->addButton(
        TLanguage::Pick(QStringLiteral("Connect once"), QStringLiteral("Einmal verbinden")), QMessageBox::AcceptRole);
    QPushButton *always = box->addButton(
        TLanguage::Pick(QStringLiteral("Always trust"), QStringLiteral("Immer vertrauen")), QMessageBox::YesRole);
    QPushButton *refuse = box->addButton(
        TLanguage::Pick(QStringLiteral("Do not connect"), QStringLiteral("Nicht verbinden")), QMessageBox::RejectRole);
    box->setDefaultButton(refuse);
    box->setEscapeButton(refuse);
    QObject::connect(box, &QMessageBox::finished, box, [box, once, always, done] {
        const QAbstractButton *clicked = box->clickedButton();
        done(clicked == once     ? TRdpCertificateAnswer::AcceptOnce
             : clicked == always ? TRdpCertificateAnswer::AcceptAlways
                                 : TRdpCertificateAnswer::Refuse);
    });
    box->open();
    return box;
}
