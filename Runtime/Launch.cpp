#include "Runtime/Launch.h"

namespace Vorlane {

void Launch(const std::map<QString, QString>&) {}

} // namespace Vorlane
