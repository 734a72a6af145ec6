#include "resources/TPictures.h"

#include <QHash>

namespace {

QString IconFile(const QString &name, TPictures::TIconColor color)
{
    return QStringLiteral(":/pictures/icon_%1_%2.png")
        .arg(name, color == TPictures::TIconColor::White ? QStringLiteral("w") : QStringLiteral("k"));
}

} // namespace

QImage TPictures::Image(const QString &fileName)
{
    return QImage(QStringLiteral(":/pictures/") + fileName);
}

QPixmap TPictures::IconPixmap(const QString &name, int size, TIconColor color)
{
    // Icons are drawn large; scaled once per size and kept, because the bars ask for them often.
    static QHash<QString, QPixmap> cache;
    const QString key = IconFile(name, color) + QLatin1Char('@') + QString::number(size);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QImage image(IconFile(name, color));
    QPixmap pixmap;
    if (!image.isNull())
        pixmap = QPixmap::fromImage(image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon TPictures::Icon(const QString &name, TIconColor color)
{
    return QIcon(IconFile(name, color));
}
