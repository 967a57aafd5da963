#include "lang/language.h"

namespace talven {
}  // namespace talven
