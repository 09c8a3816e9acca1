#pragma once

// Each layer uses the vocabulary of the layers below it without a prefix.

namespace Platform {
}

namespace Vorlane {
using namespace Platform;
}

namespace Yatzy {
using namespace Vorlane;
}
