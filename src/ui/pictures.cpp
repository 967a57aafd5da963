#include "ui/pictures.h"

namespace talven {
}  // namespace talven
