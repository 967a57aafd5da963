#pragma once

#include <QTranslator>

#include <memory>

#include "lang/languages.h"

namespace talven {

// Qt's own texts in the windows (the answer box's context menu: Undo, Cut,
// Copy, Paste, Select All, and the like) in the dialogue language: Qt's
// translation of that language (qtbase_<code>.qm, which the build embeds
// from Debian's qt6-translations-l10n under :/qt-translations/) is
// installed into the application with each choice, in place of the one
// before. English is Qt's own language and needs none; a language Qt has no
// translation for leaves Qt's texts English.
class QtTexts {
public:
    QtTexts() = default;
    ~QtTexts();
    QtTexts(const QtTexts &) = delete;
    QtTexts &operator=(const QtTexts &) = delete;

    void follow(Language language);

private:
    std::unique_ptr<QTranslator> installed_;
};

// The resource path of Qt's translation for `code`: ":/qt-translations/qtbase_hu.qm".
QString qtTranslationFile(const char *code);

}  // namespace talven
