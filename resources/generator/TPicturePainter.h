#pragma once

#include <QImage>
#include <QString>

// The larger pictures of the program: the login background, the class thumbnails, the about box's pictures
// and the error picture. All are plain drawings made here.
class TPicturePainter
{
public:
    static QImage LoginBackground(int width, int height);
    // One of the six class pictures, 0 .. 5, each with its own colours, motif and product name.
    static QImage ClassPicture(int index, int width, int height);
    static QString ClassPictureFile(int index);
    static QImage ProgramPicture(int width, int height);
    static QImage MakerLogo(int width, int height);
    static QImage ErrorPicture(int size);
};
