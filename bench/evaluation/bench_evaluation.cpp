// The course evaluation: showing the form (made at program start) until its first paint, writing and reading a
// full evaluation text, and building the document of a text with four 500-character comments.
#include "evaluation/TCourseFeedback.h"
#include "evaluation/TFeedbackDocument.h"
#include "evaluation/TFeedbackText.h"
#include "model/tQuenuClass.h"

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace {

// Notes when the watched widget paints.
class TPaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

QString FullText()
{
    QHash<QString, QString> values;
    for (const TFeedbackText::TInput &input : TFeedbackText::Inputs()) {
        switch (input.Kind) {
        case TFeedbackText::TKind::Rating:
            values.insert(input.Name, QStringLiteral("4"));
            break;
        case TFeedbackText::TKind::CheckBox:
            values.insert(input.Name, QStringLiteral("1"));
            break;
        case TFeedbackText::TKind::Memo:
            // 500 characters with umlauts, specials to escape and line breaks.
            values.insert(input.Name,
                          QStringLiteral(u"Größe & <Tempo> 50% / Tag\nsehr \"gut\" ").repeated(13).left(500));
            break;
        }
    }
    return TFeedbackText::Write(QStringLiteral("47103"), values);
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDomDocument document;
    document.setContent(QStringLiteral("<CloudAppClassDto><EnrollmentId>47103</EnrollmentId><Language>English"
                                       "</Language></CloudAppClassDto>"));
    tQuenuClass record(document.documentElement());
    const QString text = FullText();
    record.SetFeedbackData(text);

    // The main window is up before any evaluation; a plain window stands in for it here.
    QWidget mainWindow;
    mainWindow.resize(1180, 661);
    mainWindow.show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    // The form exists already, as after program start; each showing loads the class's text.
    TCourseFeedback form;
    form.QuenuClass = &record;
    TPaintWatch watch;
    form.installEventFilter(&watch);
    QList<double> paints;
    for (int round = 0; round < 11; ++round) {
        watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        form.show();
        while (!watch.painted && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        paints << timer.nsecsElapsed() / 1e6;
        form.hide();
        QCoreApplication::processEvents();
    }
    std::printf("show to first paint: first %.1f ms, median of %lld %.1f ms (goal < 50 ms)\n", paints.first(),
                qlonglong(paints.size()), Median(paints));

    constexpr int Rounds = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i)
        form.SetFeedbackdata(i % 2 ? text : QString(text).replace(QStringLiteral("=4"), QStringLiteral("=3")));
    const double write = timer.nsecsElapsed() / 1e3 / Rounds;
    timer.restart();
    qsizetype size = 0;
    for (int i = 0; i < Rounds; ++i)
        size += form.GetFeedbackdata().size();
    const double read = timer.nsecsElapsed() / 1e3 / Rounds;
    std::printf("Feedbackdata write (into the form): %.1f us, read (from the form): %.1f us; text %lld characters "
                "(goal < 1 ms each)\n",
                write, read, qlonglong(size / Rounds));

    timer.restart();
    for (int i = 0; i < Rounds; ++i)
        size += TFeedbackDocument::Body(text).size();
    const double body = timer.nsecsElapsed() / 1e3 / Rounds;
    std::printf("document of a text with four 500-character comments: %.1f us, %lld bytes (goal < 1 ms)\n", body,
                qlonglong(TFeedbackDocument::Body(text).size()));
    return 0;
}
