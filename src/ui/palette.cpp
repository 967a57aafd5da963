/*
 * Turns a constant table of colour roles into a complete palette and lets callers override single
 * roles afterwards. designPalette() builds a new palette on each call, so what setInEveryState()
 * changes in one caller's copy reaches neither the table nor later palettes.
 */
#include "ui/palette.h"

namespace talven {

namespace {

// Only ever a row of the table below, which sets every field.
struct RoleColours {  // NOLINT(cppcoreguidelines-pro-type-member-init)
    QPalette::ColorRole role;
    QRgb enabled;  // active and inactive
    QRgb disabled;
};

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb face = qRgb(239, 239, 239);
constexpr QRgb greyedText = qRgb(190, 190, 190);

// A disabled box takes the window's grey: its Base goes from 255 to 239, with text at 190 instead
// of black.
constexpr RoleColours roles[] = {
    {QPalette::WindowText, black, greyedText},
    {QPalette::Button, face, face},
    {QPalette::Light, white, white},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Text, black, greyedText},
    {QPalette::BrightText, white, white},
    {QPalette::ButtonText, black, greyedText},
    {QPalette::Base, white, face},
    {QPalette::Window, face, face},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, white, white},
    {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(255, 0, 255), qRgb(255, 0, 255)},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, black, black},
    {QPalette::PlaceholderText, qRgba(0, 0, 0, 128), qRgba(0, 0, 0, 128)},
};

}  // namespace

QPalette designPalette()
{
    // Setting a role explicitly also marks it as set, so a widget given this palette keeps it
    // rather than inheriting its parent's.
    QPalette palette;
    for (const RoleColours &row : roles) {
        // fromRgba keeps the alpha that fromRgb would drop: PlaceholderText is black at alpha 128,
        // while qRgb rows are opaque at 255.
        const QColor enabled = QColor::fromRgba(row.enabled);
        palette.setColor(QPalette::Active, row.role, enabled);
        palette.setColor(QPalette::Inactive, row.role, enabled);
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
    return palette;
}

// Overwrites the disabled colour too, so a role set here no longer greys out when its widget is
// disabled.
void setInEveryState(QPalette &palette, QPalette::ColorRole role, const QColor &colour)
{
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

}  // namespace talven
