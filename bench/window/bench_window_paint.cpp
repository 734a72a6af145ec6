// A full repaint of the classes page at 1920 x 1080 with four cards in view, into an image.
// Prints the time per repaint (median, mean, best) over many rounds; the goal is under 4 ms.
#include "TWindowFixture.h"

#include "app/TApplication.h"
#include "app/TClassListWidget.h"
#include "app/TPanel.h"
#include "app/TQuenuCloudMain.h"
#include "core/SettingsStore.h"
#include "platform/QuenvarConstants.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    SettingsStore settings;
    settings.WriteString(QLatin1String(QuenvarConstants::SettingsKey), QStringLiteral("CloudStatusUrl"),
                         QStringLiteral("http://127.0.0.1:1/status"));

    TQuenuCloudMain window;
    window.resize(1920, 1080);
    window.show();
    TWindowFixture::ApplyAnswer(window, TWindowFixture::LoginAnswer());
    window.ShowMessages(QString(), QString(), QString(), QString());
    QCoreApplication::processEvents();

    QWidget *page = window.Components.PanelClasses;
    TClassListWidget *list = window.Components.ListBoxClasses;
    int visible = 0;
    for (int row = 0; row < list->count(); ++row)
        visible += list->visualItemRect(list->item(row)).intersects(list->viewport()->rect());
    QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);

    const int rounds = 300;
    // Median, mean, best and worst milliseconds of rendering a widget into the image.
    auto measure = [&](QWidget *widget, QImage &target) {
        std::vector<double> times;
        times.reserve(rounds);
        for (int i = 0; i < rounds + 20; ++i) {
            QElapsedTimer timer;
            timer.start();
            {
                QPainter painter(&target);
                widget->render(&painter);
            }
            const double ms = timer.nsecsElapsed() / 1e6;
            if (i >= 20) // the first rounds warm the font and picture caches
                times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        double sum = 0;
        for (double t : times)
            sum += t;
        return std::array<double, 4>{times[times.size() / 2], sum / times.size(), times.front(), times.back()};
    };
    const auto pageTimes = measure(page, image);
    QImage whole(window.size(), QImage::Format_ARGB32_Premultiplied);
    const auto windowTimes = measure(&window, whole);
    std::printf("bench_window_paint: classes page %dx%d, %d cards in view, %d rounds\n", page->width(), page->height(),
                visible, rounds);
    std::printf("  full repaint of the page into an image: median %.3f ms, mean %.3f ms, best %.3f ms, worst %.3f ms "
                "(goal < 4 ms)\n",
                pageTimes[0], pageTimes[1], pageTimes[2], pageTimes[3]);
    std::printf("  the whole window (bars included), 1920x1080: median %.3f ms, mean %.3f ms\n", windowTimes[0],
                windowTimes[1]);
    return 0;
}
