#include "TDemoPdfMaker.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

struct Section
{
    QString Title;
    QString Text;
};

QList<Section> Sections(bool german)
{
    if (german) {
        return {
            {QStringLiteral("Anmelden"),
             QStringLiteral("Melden Sie sich mit dem Benutzernamen und dem Kennwort an, die Sie per E-Mail erhalten "
                            "haben. Der Demo-Dienst kennt je ein Konto für Studierende, Trainer, Planer und "
                            "Administratoren.")},
            {QStringLiteral("Ihre Kurse"),
             QStringLiteral("Jeder Kurs erscheint als Karte mit Bild, Kurscode, Beschreibung, Beginn und Ende. "
                            "Während des Kurses verbinden Sie sich mit der Schaltfläche \"Verbinden\" mit Ihrem "
                            "Schulungssystem.")},
            {QStringLiteral("Kursbewertung"),
             QStringLiteral("Am letzten Kurstag bietet die Karte die Kursbewertung an. Ihre Antworten werden an "
                            "den Dienst gesendet.")},
            {QStringLiteral("Hilfe"),
             QStringLiteral("Dieses Dokument wird bei jedem Aufruf der Hilfe neu vom Dienst geladen.")},
        };
    }
    return {
        {QStringLiteral("Logging in"),
         QStringLiteral("Log in with the user name and password you received by e-mail. The demo service has one "
                        "account each for students, trainers, schedulers and administrators.")},
        {QStringLiteral("Your classes"),
         QStringLiteral("Every class shows as a card with its picture, code, description, start and end. While "
                        "the class runs, the \"Connect\" button joins your training system.")},
        {QStringLiteral("Course evaluation"),
         QStringLiteral("On the last day of a class its card offers the course evaluation. Your answers are sent "
                        "to the service.")},
        {QStringLiteral("Help"),
         QStringLiteral("This document is fetched from the service anew every time you open the help.")},
    };
}

} // namespace

QByteArray TDemoPdfMaker::Make(bool german)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        const QString title = german ? QStringLiteral("Quenvar University Cloud App – Benutzerhandbuch")
                                     : QStringLiteral("Quenvar University Cloud App – User Guide");
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("quenvar-demo-service"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setResolution(300);

        QPainter painter(&writer);
        const QRect page = painter.viewport();
        int y = 0;
        QFont heading(QStringLiteral("DejaVu Sans"), 18, QFont::Bold);
        painter.setFont(heading);
        QRect used;
        painter.drawText(QRect(0, y, page.width(), page.height()), Qt::TextWordWrap, title, &used);
        y += used.height() + 120;
        for (const Section &section : Sections(german)) {
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 13, QFont::Bold));
            painter.drawText(QRect(0, y, page.width(), page.height() - y), Qt::TextWordWrap, section.Title, &used);
            y += used.height() + 30;
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
            painter.drawText(QRect(0, y, page.width(), page.height() - y), Qt::TextWordWrap, section.Text, &used);
            y += used.height() + 90;
        }
        painter.end();
    }
    buffer.close();
    return bytes;
}
