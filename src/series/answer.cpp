#include "series/answer.h"

namespace talven {
}  // namespace talven
