// Draws every picture of the program into a folder, as PNG files for the resource file.
//   quenvar_picture_generator <output folder> [app icon size ...]
#include "TAppIconPainter.h"
#include "TIconPainter.h"
#include "TPicturePainter.h"
#include "TRatingPainter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

bool Save(const QImage &image, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool SaveText(const QByteArray &text, const QDir &folder, const QString &name)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text is drawn into some pictures, which needs the font database of a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quenvar_picture_generator <output folder> [app icon size ...]\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;
    for (const QString &name : TIconPainter::Names()) {
        ok &= Save(TIconPainter::Render(name, 64, Qt::white), folder, QStringLiteral("icon_%1_w.png").arg(name));
        ok &=
            Save(TIconPainter::Render(name, 64, QColor(32, 32, 32)), folder, QStringLiteral("icon_%1_k.png").arg(name));
    }
    ok &= Save(TIconPainter::Render(QStringLiteral("cloud"), 64, QColor(200, 16, 46)), folder,
               QStringLiteral("icon_cloud_red.png"));
    ok &= Save(TIconPainter::Render(QStringLiteral("weblink"), 64, QColor(200, 16, 46)), folder,
               QStringLiteral("icon_weblink_red.png"));
    ok &= Save(TIconPainter::StatusDot(true, 32), folder, QStringLiteral("status_ok.png"));
    ok &= Save(TIconPainter::StatusDot(false, 32), folder, QStringLiteral("status_error.png"));
    ok &= Save(TPicturePainter::LoginBackground(1600, 900), folder, QStringLiteral("login_background.png"));
    for (int i = 0; i < 6; ++i)
        ok &= Save(TPicturePainter::ClassPicture(i, 379, 295), folder, TPicturePainter::ClassPictureFile(i));
    ok &= Save(TPicturePainter::ProgramPicture(120, 260), folder, QStringLiteral("about_program.png"));
    ok &= Save(TPicturePainter::MakerLogo(88, 32), folder, QStringLiteral("maker_logo.png"));
    ok &= Save(TPicturePainter::ErrorPicture(64), folder, QStringLiteral("error.png"));
    // The app's icon for the desktop's icon theme, at the sizes named on the command line, and scalable.
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        ok &= size > 0 && Save(TAppIconPainter::Render(size), folder, QStringLiteral("app_icon_%1.png").arg(size));
    }
    ok &= SaveText(TAppIconPainter::Svg(), folder, QStringLiteral("app_icon.svg"));
    ok &= Save(TRatingPainter::Star(false, 48), folder, QStringLiteral("star_empty.png"));
    ok &= Save(TRatingPainter::Star(true, 48), folder, QStringLiteral("star_filled.png"));
    ok &= Save(TRatingPainter::Face(-1, 48), folder, QStringLiteral("face_sad.png"));
    ok &= Save(TRatingPainter::Face(0, 48), folder, QStringLiteral("face_neutral.png"));
    ok &= Save(TRatingPainter::Face(1, 48), folder, QStringLiteral("face_happy.png"));
    return ok ? 0 : 1;
}
