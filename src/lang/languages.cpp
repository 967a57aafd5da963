#include "lang/languages.h"

#include <QTranslator>

#include <memory>

// The compiled translation files, which the build embeds in this library
// (src/lang/CMakeLists.txt). Registered by hand as well, since a lookup may
// come during the static initialisation of a program (a table of texts at
// namespace scope), before the library's resources register themselves.
static void registerTranslationResources() { Q_INIT_RESOURCE(talven_lang_translations); }

namespace talven {

namespace {

// One translator per row, loaded once from the resources the build embeds
// (translations/talven_<code>.ts compiled by lrelease). They are not
// installed into the application: the lookups ask them by ID, so that the
// tools can use any language without an application object, and the
// application's own translators stay free for Qt's texts, which follow the
// window's language.
class Translators {
public:
    Translators()
    {
        registerTranslationResources();
        for (std::size_t i = 0; i < dialogueLanguages.size(); ++i) {
            translators_[i] = std::make_unique<QTranslator>();
            if (!translators_[i]->load(translationFile(dialogueLanguages[i].code)))
                translators_[i].reset();
        }
    }

    const QTranslator *of(Language language) const
    {
        const int index = languageIndex(language);
        return index < 0 ? nullptr : translators_[static_cast<std::size_t>(index)].get();
    }

private:
    std::array<std::unique_ptr<QTranslator>, dialogueLanguages.size()> translators_;
};

const Translators &translators()
{
    static const Translators loaded;
    return loaded;
}

}  // namespace

const DialogueLanguage *findLanguage(Language language)
{
    const int index = languageIndex(language);
    return index < 0 ? nullptr : &dialogueLanguages[static_cast<std::size_t>(index)];
}

const DialogueLanguage *languageByCode(QStringView code)
{
    for (const DialogueLanguage &row : dialogueLanguages) {
        if (code == QLatin1String(row.code))
            return &row;
    }
    return nullptr;
}

int languageIndex(Language language)
{
    if (language == Language::none)
        return -1;
    for (std::size_t i = 0; i < dialogueLanguages.size(); ++i) {
        if (dialogueLanguages[i].language == language)
            return static_cast<int>(i);
    }
    return -1;
}

QString translatedText(Language language, const char *id)
{
    const QTranslator *translator = translators().of(language);
    return translator ? translator->translate(nullptr, id) : QString();
}

QString translationFile(const char *code)
{
    return QStringLiteral(":/i18n/talven_%1.qm").arg(QLatin1String(code));
}

}  // namespace talven
