// Builds the class records of a generated answer with 500 classes and evaluates, per class, the rules and
// the lookups one card drawing makes. Prints microseconds per class.
#include "TBenchAnswer.h"

#include "core/SettingsStore.h"
#include "model/TClassCard.h"
#include "model/tQuenuClass.h"
#include "platform/QuenvarConstants.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int ClassCount = 500;
constexpr int Rounds = 30;

volatile qsizetype Sink = 0;

void Evaluate(const tQuenuClass &aClass)
{
    qsizetype n = 0;
    n += aClass.CanConnect();
    n += aClass.IsTrainer();
    n += aClass.IsNow();
    n += aClass.ShowCourseEvaluation();
    n += aClass.RDPServer().size();
    n += aClass.RDPGateway().size();
    n += aClass.RDPPortByUserIndex(0);
    // The card's own lookups: texts, dates, place, type and its three button rules.
    const TClassCardContent card = TClassCard::Content(aClass);
    n += card.Code.size() + card.StartText.size() + card.EndText.size() + card.TypeText.size() + card.CanConnect;
    Sink = Sink + n;
}

} // namespace

int main(int argc, char *argv[])
{
    // A settings file of our own with a few values, as a configured machine has.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const QString key = QString::fromLatin1(QuenvarConstants::SettingsKey);
    SettingsStore store;
    store.WriteString(key, QStringLiteral("Language"), QStringLiteral("1"));
    store.WriteString(key, QStringLiteral("Settings"), QStringLiteral("1F2E3D4B4C5A6978"));
    store.WriteString(key, QStringLiteral("ConnectionTimeout"), QStringLiteral("8000"));
    store.WriteString(key, QStringLiteral("RDGWHostName"), QStringLiteral("gw.cloud.quenvar.example"));

    QDomDocument document;
    if (!document.setContent(TBenchAnswer::Generate(ClassCount), true)) {
        std::fprintf(stderr, "generated answer does not parse\n");
        return 1;
    }
    QList<QDomElement> elements;
    const QDomElement list = document.documentElement().firstChildElement();
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements.append(e);

    std::vector<double> buildTimes, evaluateTimes;
    std::vector<std::unique_ptr<tQuenuClass>> records;
    for (int round = 0; round < Rounds; ++round) {
        records.clear();
        QElapsedTimer timer;
        timer.start();
        for (const QDomElement &element : elements) {
            records.push_back(std::make_unique<tQuenuClass>(element));
            records.back()->SetAppUserName(QStringLiteral("Jane Doe"));
            records.back()->SetAppLoginName(QStringLiteral("jdoe"));
        }
        buildTimes.push_back(timer.nsecsElapsed() / 1000.0 / ClassCount);
        timer.restart();
        for (const auto &record : records)
            Evaluate(*record);
        evaluateTimes.push_back(timer.nsecsElapsed() / 1000.0 / ClassCount);
    }
    std::sort(buildTimes.begin(), buildTimes.end());
    std::sort(evaluateTimes.begin(), evaluateTimes.end());
    std::printf("bench_model: %d classes, %d rounds (best / median, microseconds per class)\n", ClassCount, Rounds);
    std::printf("  build record         %8.2f / %8.2f\n", buildTimes.front(), buildTimes[Rounds / 2]);
    std::printf("  rules and card reads %8.2f / %8.2f\n", evaluateTimes.front(), evaluateTimes[Rounds / 2]);
    std::printf("  total                %8.2f / %8.2f   (goal < 50)\n", buildTimes.front() + evaluateTimes.front(),
                buildTimes[Rounds / 2] + evaluateTimes[Rounds / 2]);

    // The settings store's part: every text and settings lookup reads it once.
    QString text;
    const QString name = QStringLiteral("Hostname");
    QElapsedTimer timer;
    timer.start();
    constexpr int Reads = 200000;
    for (int i = 0; i < Reads; ++i)
        Sink = Sink + store.TryRead(key, name, &text);
    std::printf("  settings store read  %8.3f us per read\n", timer.nsecsElapsed() / 1000.0 / Reads);
    return 0;
}
