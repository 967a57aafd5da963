#include "content/relations.h"

namespace talven {
}  // namespace talven
