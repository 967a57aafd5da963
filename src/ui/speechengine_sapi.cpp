// Speech on Windows through SAPI 5 (COM), with a Hungarian voice (language
// 40E) such as the one of Windows' Hungarian speech pack, where one is
// installed.
#include "ui/speechengine.h"

#include <QStringList>
#include <QTimer>

#include <windows.h>

#include <sapi.h>

namespace talven {

namespace {

// A little slower than the voice's own pace (SAPI's scale runs from -10 to 10).
constexpr long learnerRate = -2;
// How often the voice is asked whether it speaks.
constexpr int pollMs = 15;

// The voice categories searched: SAPI's own, then that of the voices which
// Windows 10 and later install with a language's speech pack.
const wchar_t *const voiceCategories[] = {
    SPCAT_VOICES,
    L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech_OneCore\\Voices",
};

template <typename T>
void release(T *&object)
{
    if (object)
        object->Release();
    object = nullptr;
}

class SapiEngine : public SpeechEngine {
public:
    explicit SapiEngine(SpeechEvents events) : events_(std::move(events)) {}
    ~SapiEngine() override
    {
        delete poll_;
        if (voice_)
            voice_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        release(voice_);
        if (comStarted_)
            CoUninitialize();
    }
    SapiEngine(const SapiEngine &) = delete;
    SapiEngine &operator=(const SapiEngine &) = delete;

    SpeechOpening open() override
    {
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                    reinterpret_cast<void **>(&voice_))))
            return {QString(), QStringLiteral("SAPI 5 offers no voice object")};
        ISpObjectToken *token = hungarianToken();
        if (!token)
            return {QString(), QStringLiteral("SAPI 5 has no Hungarian voice (language 40E)")};
        const HRESULT set = voice_->SetVoice(token);
        const QString name = tokenName(token);
        token->Release();
        if (FAILED(set))
            return {QString(),
                    QStringLiteral("the Hungarian SAPI 5 voice does not take the phrases")};
        voice_->SetRate(learnerRate);
        poll_ = new QTimer;
        poll_->setInterval(pollMs);
        QObject::connect(poll_, &QTimer::timeout, poll_, [this] { poll(); });
        return {name.isEmpty() ? QStringLiteral("Hungarian") : name, QString()};
    }

    void say(const QString &phrase) override
    {
        // In place of the phrase being said: the purge empties this voice's
        // queue alone, never a screen reader's.
        const DWORD flags = SPF_ASYNC | SPF_IS_NOT_XML | SPF_PURGEBEFORESPEAK;
        if (FAILED(voice_->Speak(reinterpret_cast<LPCWSTR>(phrase.utf16()), flags, nullptr))) {
            events_.finished();
            return;
        }
        speaking_ = false;
        poll_->start();
    }

private:
    // The first voice whose attributes name Hungarian among its languages
    // (hexadecimal language identifiers, separated by semicolons). The
    // category is asked for those, and each voice it gives is checked
    // again: not every SAPI implementation filters by the attributes.
    ISpObjectToken *hungarianToken()
    {
        for (const wchar_t *id : voiceCategories) {
            ISpObjectTokenCategory *category = nullptr;
            IEnumSpObjectTokens *tokens = nullptr;
            ISpObjectToken *found = nullptr;
            if (SUCCEEDED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                           IID_ISpObjectTokenCategory,
                                           reinterpret_cast<void **>(&category)))
                && SUCCEEDED(category->SetId(id, FALSE))
                && SUCCEEDED(category->EnumTokens(L"Language=40E", nullptr, &tokens))) {
                ISpObjectToken *token = nullptr;
                ULONG fetched = 0;
                while (!found && SUCCEEDED(tokens->Next(1, &token, &fetched)) && fetched == 1) {
                    if (speaksHungarian(token))
                        found = token;
                    else
                        token->Release();
                }
            }
            release(tokens);
            release(category);
            if (found)
                return found;
        }
        return nullptr;
    }

    static bool speaksHungarian(ISpObjectToken *token)
    {
        ISpDataKey *attributes = nullptr;
        if (FAILED(token->OpenKey(L"Attributes", &attributes)) || !attributes)
            return false;
        wchar_t *text = nullptr;
        const bool read = SUCCEEDED(attributes->GetStringValue(L"Language", &text)) && text;
        attributes->Release();
        if (!read)
            return false;
        const QStringList languages = QString::fromWCharArray(text).split(u';');
        CoTaskMemFree(text);
        for (const QString &language : languages) {
            bool isNumber = false;
            if (language.trimmed().toUInt(&isNumber, 16) == 0x40E && isNumber)
                return true;
        }
        return false;
    }

    static QString tokenName(ISpObjectToken *token)
    {
        wchar_t *text = nullptr;
        if (FAILED(token->GetStringValue(nullptr, &text)) || !text)
            return QString();
        const QString name = QString::fromWCharArray(text);
        CoTaskMemFree(text);
        return name;
    }

    void poll()
    {
        SPVOICESTATUS status{};
        if (FAILED(voice_->GetStatus(&status, nullptr))) {
            poll_->stop();
            events_.finished();
            return;
        }
        if (status.dwRunningState == SPRS_IS_SPEAKING && !speaking_) {
            speaking_ = true;
            events_.begun();
        } else if (status.dwRunningState == SPRS_DONE) {
            poll_->stop();
            events_.finished();
        }
    }

    SpeechEvents events_;
    bool comStarted_ = false;
    ISpVoice *voice_ = nullptr;
    QTimer *poll_ = nullptr;
    bool speaking_ = false;
};

}  // namespace

std::unique_ptr<SpeechEngine> makeSpeechEngine(SpeechEvents events)
{
    return std::make_unique<SapiEngine>(std::move(events));
}

}  // namespace talven
