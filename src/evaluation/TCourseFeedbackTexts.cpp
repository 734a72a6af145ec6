#include "evaluation/TCourseFeedbackTexts.h"

#include <array>

namespace {

struct TRow
{
    const char16_t *name;
    const char16_t *english;
    const char16_t *german;
};

// clang-format off
constexpr TRow Rows[] = {
    {u"Caption", u"Course Evaluation", u"Kursbeurteilung"},
    {u"Label01", u"Data Protection:", u"Datenschutz:"},
    {u"Label02",
     u"We are interested in your honest opinion about this course. You confirm that you completed this evaluation "
     u"voluntary and you agree that Quenvar is allowed to use your course evaluation data. This data will only be "
     u"used to improve our offering.",
     u"Wir möchten Sie bitten, uns ihre Meinung über diesen Kurs mitzuteilen. Das Absenden der Daten erfolgt "
     u"freiwillig. Damit helfen Sie uns, die Kurse bis zu Ihrer vollsten Zufriedenheit zu verbessern. Wir verwenden "
     u"diese Informationen ausschließlich zu diesem Zweck."},
    {u"Field10", u"  1. Course contents", u"  1. Kursinhalt"},
    {u"Label11", u"- Relevancy of the course to your personal expectations", u"- Übereinstimmung mit den persönlichen Erwartungen"},
    {u"Label12", u"- Adequacy of your basic knowledge for course attendance", u"- Angemessenheit in Bezug auf Ihre Vorkenntnisse"},
    {u"Label13", u"- Usefulness to your job", u"- Nutzen für die berufliche Tätigkeit"},
    {u"Label14", u"- Completeness and logical structure of the course", u"- Vollständigkeit und thematische Gliederung"},
    {u"Label15", u"- The fit of course duration to course contents", u"- Kursdauer in Bezug auf den vermittelten Stoff"},
    {u"Label16", u"- Time split between theory and practice", u"- Zeiteinteilung für Theorie und Übungen"},
    {u"Field20", u"  2. Trainer(s)", u"  2. Referenten"},
    {u"Label21", u"- Presentation of course contents and course goals", u"- Vermittlung des Kursinhaltes und der Kursziele"},
    {u"Label22", u"- Ability to resolve your questions of difficulties", u"- Reagieren auf Fragen und Anliegen"},
    {u"Label23", u"- Explanations (clear, based on examples)", u"- Erklärungen (klar, basierend auf Beispielen)"},
    {u"Label24", u"- Technical knowledge, competence and credibility", u"- Fachkompetenz und Glaubwürdigkeit"},
    {u"Label25", u"- Teaching skills", u"- Lehrmethodik"},
    {u"Field30", u"  3. Course documentation", u"  3. Kursdokumentation"},
    {u"Label31", u"- Presentation of course contents and course goals", u"- Qualität, Zweckmäßigkeit"},
    {u"Label32", u"- Ability to resolve your questions of difficulties", u"- Quantität und Umfang"},
    {u"Label33", u"- Explanations (clear, based on examples)", u"- Vollständigkeit"},
    {u"Field40", u"  4. Infrastructure and organization", u"  4. Kursumgebung und Organisation"},
    {u"Label41", u"- Classroom and training equipment", u"- Schulungsraum und technische Austattung"},
    {u"Label42", u"- Course administration (enrollment etc.)", u"- Kursadministration (Anmeldeung etc.)"},
    {u"Label43", u"- Helpfulness of our staff", u"- Hilfsbereitschaft unserer Mitarbeitenden"},
    {u"Label44", u"- Catering and meals", u"- Verpflegung und Essen"},
    {u"Label45", u"- Hotel accommodation", u"- Hotel und Unterkunft"},
    {u"Field50", u"  5. Overall rating", u"  5. Gesamtbeurteilung"},
    {u"Label51", u"- Course", u"- Kurs"},
    {u"Field60", u"  6. Further comments", u"  6. Weitere Kommentare"},
    {u"Label61", u"Where did you find the information about this course prior to enrollment?",
     u"Wie sind Sie auf diesen Kurs aufmerksam geworden (Mehrfachnennung möglich)?"},
    {u"Field61", u"Internet", u"Internet"},
    {u"Field62", u"Superior", u"Vorgesetzter"},
    {u"Field63", u"Course brochure", u"Kurskatalog"},
    {u"Field64", u"Project", u"Projekt"},
    {u"Field65", u"Other", u"Anderes"},
    {u"Label62", u"Was there anything in the course that you particulary liked?", u"Was hat Ihnen besonders gut gefallen?"},
    {u"Label63", u"Was there anything in the course that we need to improve?", u"Was können wir noch verbessern?"},
    {u"Label64", u"Which topics would you like to add or delete from this course (Please give reasons)?",
     u"Welche Themen würden Sie für diesen Kurs noch ergänzen bzw. streichen?"},
    {u"Label65", u"Do you have any further comments/suggestions?", u"Hier ist Platz für weitere Anmerkungen:"},
    {u"Label66", u"Thank you!", u"Vielen Dank!"},
    {u"ButtonOK", u"Send to Quenvar University", u"An Quenvar University senden"},
    {u"ButtonCancel", u"Cancel", u"Abbruch"},
    {u"RadioButtonEnglish", u"English", u"English"},
    {u"RadioButtonGerman", u"Deutsch", u"Deutsch"},
};

constexpr std::array<TRow, 5> StarHints = {{
    {u"1", u"bad", u"schlecht"},
    {u"2", u"poor", u"dürftig"},
    {u"3", u"fair", u"befriedigend"},
    {u"4", u"good", u"gut"},
    {u"5", u"very good", u"sehr gut"},
}};
// clang-format on

QHash<QString, QString> Table(bool german)
{
    QHash<QString, QString> table;
    for (const TRow &row : Rows)
        table.insert(QString::fromUtf16(row.name), QString::fromUtf16(german ? row.german : row.english));
    return table;
}

} // namespace

const QHash<QString, QString> &TCourseFeedbackTexts::Texts(bool german)
{
    static const QHash<QString, QString> english = Table(false);
    static const QHash<QString, QString> germanTable = Table(true);
    return german ? germanTable : english;
}

QString TCourseFeedbackTexts::StarHint(int k, bool german)
{
    if (k < 1 || k > 5)
        return QString();
    const TRow &row = StarHints[std::size_t(k - 1)];
    return QString::fromUtf16(german ? row.german : row.english);
}
