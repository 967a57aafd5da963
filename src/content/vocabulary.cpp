#include "content/vocabulary.h"

namespace talven {
}  // namespace talven
