#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace talven {

// What an engine tells of the phrase it was given, on its own thread.
struct SpeechEvents {
    std::function<void()> begun;     // the first sound of the phrase is on its way
    std::function<void()> finished;  // said to its end, stopped, or given up
};

// How the engine opened: the Hungarian voice it took, or, when it has none,
// what is wrong in one line.
struct SpeechOpening {
    QString voice;    // empty when the engine cannot speak Hungarian
    QString problem;  // why not, for standard error
};

// A platform's speech engine: Qt TextToSpeech with speech-dispatcher, SAPI 5
// on Windows. Created, used and destroyed on one thread, the speech thread,
// whose event loop it may use; open() may take seconds (a speech server
// starting) or fail.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    virtual SpeechOpening open() = 0;
    // Says `phrase` in the voice open() took, in place of a phrase still
    // being said, unless stopping that one would stop a screen reader's
    // speech as well: then the new phrase follows it.
    virtual void say(const QString &phrase) = 0;
};

// The engine of this platform; one that never opens where there is none.
std::unique_ptr<SpeechEngine> makeSpeechEngine(SpeechEvents events);

}  // namespace talven
