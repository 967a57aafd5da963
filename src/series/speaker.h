#pragma once

#include <QString>

namespace talven {

// The Hungarian phrases said aloud. say() returns at once, whatever the
// voice does with the phrase; a phrase still being said when the next one
// comes gives way to it.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void say(const QString &phrase) = 0;
};

}  // namespace talven
