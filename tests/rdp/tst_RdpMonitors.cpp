// One desktop over several screens: the monitor layout handed to FreeRDP (positions relative to the primary
// screen, the desktop size that covers them all), and one screen left as it is.
#include "rdp/TFreeRdpConnectionSettings.h"
#include "rdp/TFreeRdpSettingsMap.h"

#include <QTest>

#include <freerdp/settings.h>

Q_DECLARE_METATYPE(QList<QRect>)

class TestRdpMonitors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<bool>("multimon");
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QSize>("desktop");
        QTest::newRow("one screen") << QList<QRect>{QRect(0, 0, 1920, 1080)} << false << QList<QRect>{}
                                    << QSize(1280, 800);
        QTest::newRow("primary right of the other")
            << QList<QRect>{QRect(1920, 0, 1920, 1080), QRect(0, 0, 1920, 1080)} << true
            << QList<QRect>{QRect(0, 0, 1920, 1080), QRect(-1920, 0, 1920, 1080)} << QSize(3840, 1080);
        QTest::newRow("three of different heights")
            << QList<QRect>{QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080), QRect(0, 800, 1024, 768)} << true
            << QList<QRect>{QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080), QRect(0, 800, 1024, 768)}
            << QSize(3200, 1568);
    }
    void layout()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QList<QRect>, monitors);
        QFETCH(QSize, desktop);
        TFreeRdpConnectionSettings connection;
        connection.Server = QStringLiteral("127.0.0.1");
        connection.DesktopWidth = 1280;
        connection.DesktopHeight = 800;
        connection.Monitors = screens.size() > 1 ? screens : QList<QRect>{};
        rdpSettings *settings = freerdp_settings_new(0);
        QVERIFY(settings);
        QString error;
        const bool applied = TFreeRdpSettingsMap::Apply(connection, settings, &error);
        const bool multimon = freerdp_settings_get_bool(settings, FreeRDP_UseMultimon);
        const quint32 count = freerdp_settings_get_uint32(settings, FreeRDP_MonitorCount);
        QList<QRect> written;
        int primaries = 0;
        for (quint32 i = 0; multimon && i < count; ++i) {
            const rdpMonitor &m = settings->MonitorDefArray[i];
            written.append(QRect(m.x, m.y, m.width, m.height));
            primaries += m.is_primary ? 1 : 0;
        }
        const QSize size(int(freerdp_settings_get_uint32(settings, FreeRDP_DesktopWidth)),
                         int(freerdp_settings_get_uint32(settings, FreeRDP_DesktopHeight)));
        freerdp_settings_free(settings);
        QVERIFY2(applied, qPrintable(error));
        QTEST(multimon, "multimon");
        QCOMPARE(written, monitors);
        QCOMPARE(primaries, monitors.isEmpty() ? 0 : 1);
        QCOMPARE(size, desktop);
    }
};

QTEST_GUILESS_MAIN(TestRdpMonitors)
#include "tst_RdpMonitors.moc"
