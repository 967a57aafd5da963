#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#ifdef TALVEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <future>
#endif

namespace talven {

namespace {

// Only ever a row of the table below, which sets every field.
struct FaceInfo {  // NOLINT(cppcoreguidelines-pro-type-member-init)
    Face face;
    const char *designed;    // the family of the layout
    const char *equivalent;  // its metric-compatible stand-in
    const char *generic;
    QFont::StyleHint hint;
    // The family Windows has of the layout's face: the face itself, or for
    // the old bitmap faces, which do not scale, their outline successors.
    const char *windows;
};

const FaceInfo faces[] = {
    {Face::TimesNewRoman, "Times New Roman", "Liberation Serif", "serif", QFont::Serif,
     "Times New Roman"},
    {Face::Arial, "Arial", "Liberation Sans", "sans-serif", QFont::SansSerif, "Arial"},
    {Face::MsSansSerif, "MS Sans Serif", "Liberation Sans", "sans-serif", QFont::SansSerif,
     "Microsoft Sans Serif"},
    {Face::MsSerif, "MS Serif", "Liberation Serif", "serif", QFont::Serif, "Times New Roman"},
};

#ifdef Q_OS_WIN
// On Windows the layout's own faces are at home: asked for first.
constexpr bool systemHasDesignedFaces = true;
#else
constexpr bool systemHasDesignedFaces = false;
#endif

const FaceInfo &infoOf(Face face)
{
    for (const FaceInfo &info : faces) {
        if (info.face == face)
            return info;
    }
    return faces[0];
}

#ifdef TALVEN_HAVE_FONTCONFIG
// The reading of the configuration that loadFontConfigurationAhead() started.
std::future<void> &configurationLoading()
{
    static std::future<void> loading;
    return loading;
}

void waitForFontConfiguration()
{
    std::future<void> &loading = configurationLoading();
    if (loading.valid())
        loading.get();
}
#endif

// Whether a family of exactly this name is installed. Font configuration
// answers from its cache without Qt listing every installed font first; the
// answer is kept for the run.
bool installed(const char *family)
{
    static QHash<QByteArray, bool> known;
    const QByteArray name(family);
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return *found;
    bool present = false;
#ifdef TALVEN_HAVE_FONTCONFIG
    waitForFontConfiguration();
    FcPattern *pattern = FcPatternCreate();
    // Font configuration takes its strings as unsigned bytes.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    present = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
#else
    present = QFontDatabase::hasFamily(QString::fromLatin1(family));
#endif
    known.insert(name, present);
    return present;
}

}  // namespace

void loadFontConfigurationAhead()
{
#ifdef TALVEN_HAVE_FONTCONFIG
    // Reading the configuration files and the font caches takes the better
    // part of the time before the first window can be drawn; Qt's font
    // database and the lookups here then find the configuration loaded.
    // Font configuration is safe to use from several threads.
    std::future<void> &loading = configurationLoading();
    if (!loading.valid())
        loading = std::async(std::launch::async, [] { FcInit(); });
#endif
}

QString requestedFamily(Face face)
{
    const FaceInfo &info = infoOf(face);
    if (systemHasDesignedFaces && installed(info.windows))
        return QString::fromLatin1(info.windows);
    return QString::fromLatin1(installed(info.equivalent) ? info.equivalent : info.designed);
}

QFont uiFont(Face face, qreal pointSize, bool bold, bool italic)
{
    const FaceInfo &info = infoOf(face);
    QFont font;
    if (systemHasDesignedFaces && installed(info.windows))
        font.setFamilies({QString::fromLatin1(info.windows)});
    else if (installed(info.equivalent))
        font.setFamilies({QString::fromLatin1(info.equivalent)});
    else
        font.setFamilies({QString::fromLatin1(info.designed), QString::fromLatin1(info.generic)});
    font.setStyleHint(info.hint);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace talven
