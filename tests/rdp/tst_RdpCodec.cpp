// The graphics codec of the FreeRDP control against a real RDP server (Xvfb + FreeRDP's shadow server, TLS): H.264
// in the graphics pipeline when wanted and possible, the other codecs otherwise, and the screen shown either way.
#include "TRdpEventRecorder.h"
#include "TRdpTestServer.h"

#include "rdp/TFreeRdpCodecWatch.h"
#include "rdp/TFreeRdpControl.h"
#include "rdp/TRdpCertificatePrompt.h"
#include "rdp/TRdpDesktopView.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

class tst_RdpCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void codecFollowsSettingBuildAndPipeline_data();
    void codecFollowsSettingBuildAndPipeline();

private:
    QColor ViewPixel(TFreeRdpControl *control, QPoint at) const;
    static bool Near(QColor a, QColor b, int tolerance);

    QTemporaryDir fClientConfig;
    std::unique_ptr<TRdpTestServer> fServer;
    std::unique_ptr<QWidget> fHost;
};

namespace {

QStringList gCodecLines;
QtMessageHandler gPreviousHandler = nullptr;

void CollectCodecLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "quenvar.rdp" && message.startsWith("graphics codec "))
        gCodecLines << message;
    if (gPreviousHandler)
        gPreviousHandler(type, context, message);
}

} // namespace

void tst_RdpCodec::initTestCase()
{
    QVERIFY(fClientConfig.isValid());
    qputenv("XDG_CONFIG_HOME", fClientConfig.path().toLocal8Bit());
    fServer = std::make_unique<TRdpTestServer>();
    QString error;
    QVERIFY2(fServer->Start(&error), qPrintable(error));
    TRdpCertificatePrompt::SetHook([](const TRdpCertificateInfo &) { return TRdpCertificateAnswer::AcceptOnce; });
    QLoggingCategory::setFilterRules(QStringLiteral("quenvar.rdp.info=true"));
    gPreviousHandler = qInstallMessageHandler(CollectCodecLines);
    TFreeRdpControl::WarmUp();
    // Everything below rests on it: the FreeRDP build here decodes H.264.
    QVERIFY(TFreeRdpCodecWatch::H264Available());
}

void tst_RdpCodec::init()
{
    QString error;
    QVERIFY2(fServer->EnsureRunning(&error), qPrintable(error));
    gCodecLines.clear();
    fHost = std::make_unique<QWidget>();
    fHost->resize(1280, 800);
    fHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(fHost.get()));
}

void tst_RdpCodec::cleanup()
{
    fHost.reset();
    TFreeRdpCodecWatch::SetH264UnavailableForTesting(false);
}

void tst_RdpCodec::cleanupTestCase()
{
    qInstallMessageHandler(gPreviousHandler);
    TRdpCertificatePrompt::SetHook({});
    fServer.reset();
}

QColor tst_RdpCodec::ViewPixel(TFreeRdpControl *control, QPoint at) const
{
    return control->View()->grab().toImage().pixelColor(at);
}

bool tst_RdpCodec::Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

void tst_RdpCodec::codecFollowsSettingBuildAndPipeline_data()
{
    QTest::addColumn<bool>("h264Setting");
    QTest::addColumn<bool>("buildHasH264");
    QTest::addColumn<bool>("pipeline");
    QTest::addColumn<bool>("expectAvc");
    // H.264 works in YUV, so colours may come back a few steps off; the other codecs here are lossless.
    QTest::addColumn<int>("tolerance");

    QTest::newRow("H.264 wanted and decodable") << true << true << true << true << 16;
    QTest::newRow("H.264 setting off") << false << true << true << false << 0;
    QTest::newRow("FreeRDP without H.264") << true << false << true << false << 0;
    QTest::newRow("graphics pipeline off") << true << true << false << false << 0;
}

void tst_RdpCodec::codecFollowsSettingBuildAndPipeline()
{
    QFETCH(bool, h264Setting);
    QFETCH(bool, buildHasH264);
    QFETCH(bool, pipeline);
    QFETCH(bool, expectAvc);
    QFETCH(int, tolerance);
    TFreeRdpCodecWatch::SetH264UnavailableForTesting(!buildHasH264);

    auto *control = new TFreeRdpControl(fHost.get());
    control->setGeometry(0, 0, 1280, 800);
    control->show();
    control->SetServer(QStringLiteral("127.0.0.1"));
    control->SetUserName(QStringLiteral("student"));
    control->SetDesktopWidth(1280);
    control->SetDesktopHeight(800);
    control->SetGraphicsPipeline(pipeline);
    // Left alone, the setting is on.
    if (!h264Setting)
        control->SetGraphicsH264(false);
    TRdpAdvancedSettings &a = control->AdvancedSettings();
    a.RDPPort = fServer->Port();
    a.ClearTextPassword = QStringLiteral("anything");
    a.EnableCredSspSupport = false;
    a.EnableAutoReconnect = false;
    a.RedirectClipboard = false;
    a.AudioRedirectionMode = 2;
    a.overallConnectionTimeout = 30;
    TRdpEventRecorder events(control);
    QSignalSpy frame(control, &TFreeRdpControl::FirstFrame);

    control->Connect();
    QVERIFY(frame.wait(30000));

    // The served screen reaches the view in every corner, also after it changed twice. The server sends frames
    // only when its screen changes; the first may come as bitmaps before the graphics pipeline is up, so the codec
    // is logged once a frame came through the pipeline (or the pipeline stayed unused for a while).
    for (const char *name : {"#cc3300", "#33cc66"}) {
        const QColor colour(QString::fromLatin1(name));
        QVERIFY(fServer->SetColour(colour.name()));
        for (const QPoint at : {QPoint(640, 400), QPoint(2, 2), QPoint(1277, 797)})
            QTRY_VERIFY2_WITH_TIMEOUT(Near(ViewPixel(control, at), colour, tolerance),
                                      qPrintable(QStringLiteral("%1 at (%2,%3) is %4, server shows %5")
                                                     .arg(control->GraphicsCodec())
                                                     .arg(at.x())
                                                     .arg(at.y())
                                                     .arg(ViewPixel(control, at).name(), colour.name())),
                                      10000);
    }
    QCOMPARE(control->GraphicsCodec().startsWith(QLatin1String("AVC")), expectAvc);
    QTRY_COMPARE_WITH_TIMEOUT(gCodecLines.size(), 1, 10000);
    QVERIFY2(gCodecLines.first().contains(control->GraphicsCodec()), qPrintable(gCodecLines.first()));
    // The codec is logged once for the connection, not for every frame.
    QCOMPARE(gCodecLines.size(), 1);

    control->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(events.Disconnects(), 1, 5000);
    QCOMPARE(events.Reason(), 1);
}

QTEST_MAIN(tst_RdpCodec)
#include "tst_RdpCodec.moc"
