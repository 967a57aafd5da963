#include "lang/catalogue.h"

namespace talven {
}  // namespace talven
