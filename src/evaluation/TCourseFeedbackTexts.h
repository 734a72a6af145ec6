#pragma once

#include <QHash>
#include <QString>

// Every text of the evaluation form in English and German, by component name. The form shows either language
// whatever the interface language is (the class decides), so both stay literal here.
namespace TCourseFeedbackTexts {

// Component name -> text; "Caption" is the form's caption.
const QHash<QString, QString> &Texts(bool german);
// The hint of star value k (1 to 5).
QString StarHint(int k, bool german);

} // namespace TCourseFeedbackTexts
