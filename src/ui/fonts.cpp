#include "ui/fonts.h"

#include <QStringList>

namespace talven {

namespace {

struct FaceInfo {
    Face face;
    const char *families[3];
    QFont::StyleHint generic;
};

const FaceInfo faces[] = {
    {Face::TimesNewRoman, {"Times New Roman", "Liberation Serif", "serif"}, QFont::Serif},
    {Face::Arial, {"Arial", "Liberation Sans", "sans-serif"}, QFont::SansSerif},
    {Face::MsSansSerif, {"MS Sans Serif", "Liberation Sans", "sans-serif"}, QFont::SansSerif},
    {Face::MsSerif, {"MS Serif", "Liberation Serif", "serif"}, QFont::Serif},
};

}  // namespace

QFont uiFont(Face face, qreal pointSize, bool bold, bool italic)
{
    QFont font;
    for (const FaceInfo &info : faces) {
        if (info.face != face)
            continue;
        QStringList families;
        for (const char *family : info.families)
            families << QString::fromLatin1(family);
        font.setFamilies(families);
        font.setStyleHint(info.generic);
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace talven
