/*
 * Keeps at most one translator of its own installed in the application, replacing it on each
 * follow() and removing it on destruction.
 */
#include "ui/qttexts.h"

#include <QCoreApplication>

namespace talven {

QtTexts::~QtTexts()
{
    if (installed_)
        QCoreApplication::removeTranslator(installed_.get());
}

void QtTexts::follow(Language language)
{
    if (installed_) {
        QCoreApplication::removeTranslator(installed_.get());
        installed_.reset();
    }
    const DialogueLanguage *row = findLanguage(language);
    if (row == nullptr)
        return;
    auto translator = std::make_unique<QTranslator>();
    // The previous translator is already gone, so a failed load leaves none from here installed.
    if (!translator->load(qtTranslationFile(row->code)))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed_ = std::move(translator);
}

QString qtTranslationFile(const char *code)
{
    return QStringLiteral(":/qt-translations/qtbase_%1.qm").arg(QLatin1String(code));
}

}  // namespace talven
