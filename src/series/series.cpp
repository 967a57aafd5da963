#include "series/series.h"

namespace talven {
}  // namespace talven
