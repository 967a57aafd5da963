// A build without a speech engine: the drill stays silent.
#include "ui/speechengine.h"

namespace talven {

namespace {

class NoSpeechEngine : public SpeechEngine {
public:
    SpeechOpening open() override
    {
        return {QString(), QStringLiteral("this build has no speech engine (qt6-speech-dev)")};
    }
    void say(const QString & /*phrase*/) override {}
};

}  // namespace

std::unique_ptr<SpeechEngine> makeSpeechEngine(SpeechEvents /*events*/)
{
    return std::make_unique<NoSpeechEngine>();
}

}  // namespace talven
