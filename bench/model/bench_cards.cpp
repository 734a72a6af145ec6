// A full repaint of the classes page: four visible cards drawn into a 1920 x 1080 image. Prints milliseconds.
#include "TBenchAnswer.h"

#include "model/TClassCard.h"
#include "model/TClassImages.h"
#include "model/tQuenuClass.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A picture of the size the class pictures have, with some detail so scaling has work to do.
QImage Picture(int aSeed)
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 800, 600);
    gradient.setColorAt(0, QColor::fromHsv(aSeed * 50 % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((aSeed * 50 + 120) % 360, 120, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    for (int i = 0; i < 40; ++i)
        painter.drawEllipse(QPoint(i * 37 % 800, i * 53 % 600), 30 + i, 20 + i);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QGuiApplication app(argc, argv);

    TClassImages images;
    images.Add(QString(), Picture(0));
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::white);
    images.Add(QStringLiteral("Connect"), icon);
    int seed = 1;
    for (const char *name : {"Kelbrix.jpg", "Tovan.jpg", "Morlet.jpg", "Pelmira_Plus.jpg", "Drovix.jpg", "Zentil.jpg"})
        images.Add(QString::fromLatin1(name), Picture(seed++));

    QDomDocument document;
    if (!document.setContent(TBenchAnswer::Generate(8), true)) {
        std::fprintf(stderr, "generated answer does not parse\n");
        return 1;
    }
    std::vector<std::unique_ptr<tQuenuClass>> records;
    const QDomElement list = document.documentElement().firstChildElement();
    for (QDomElement e = list.firstChildElement(); !e.isNull() && records.size() < 4; e = e.nextSiblingElement()) {
        records.push_back(std::make_unique<tQuenuClass>(e));
        records.back()->SetAppUserName(QStringLiteral("Jane Doe"));
        records.back()->SetAppLoginName(QStringLiteral("jdoe"));
    }

    const TCardListLook look{Qt::white, QColor(227, 227, 227), QFont(QStringLiteral("Arial"))};
    QImage page(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    auto repaint = [&] {
        QPainter painter(&page);
        painter.fillRect(page.rect(), Qt::white);
        for (size_t i = 0; i < records.size(); ++i) {
            const TOwnerDrawState state =
                i == 0 ? (TOwnerDrawFlag::odSelected | TOwnerDrawFlag::odFocused) : TOwnerDrawState();
            records[i]->DrawLandscape(painter, look, QRect(0, int(i) * 300, 1920, 300), state, images);
        }
    };

    QElapsedTimer timer;
    timer.start();
    repaint();
    const double first = timer.nsecsElapsed() / 1e6;
    constexpr int Frames = 200;
    std::vector<double> times;
    for (int i = 0; i < Frames; ++i) {
        timer.restart();
        repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("bench_cards: 4 cards into 1920 x 1080\n");
    std::printf("  first repaint   %7.2f ms\n", first);
    std::printf("  repaint         %7.2f ms best, %7.2f ms median (goal < 4)\n", times.front(), times[Frames / 2]);
    return 0;
}
