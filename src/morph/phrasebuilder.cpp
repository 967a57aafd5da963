#include "morph/phrasebuilder.h"

namespace talven {
}  // namespace talven
