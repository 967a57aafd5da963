#include "content/randomsource.h"

namespace talven {
}  // namespace talven
