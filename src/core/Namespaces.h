#pragma once

// Each layer speaks the vocabulary of those below it without qualifying every name. Nothing reaches the global
// namespace.

namespace Vantor {}

namespace KestrelEngine {
using namespace Vantor;
}

namespace Kestrel {
using namespace KestrelEngine;
namespace Core {}
namespace Scheduling {}
using namespace Core;
using namespace Scheduling;
} // namespace Kestrel

namespace KestrelEngine {
using namespace Kestrel::Core;
using namespace Kestrel::Scheduling;
namespace Ads {}
namespace Tracking {}
} // namespace KestrelEngine

namespace MTREnums {}

/// The game itself.
namespace MTR {
using namespace KestrelEngine;
using namespace KestrelEngine::Ads;
using namespace KestrelEngine::Tracking;
using namespace MTREnums;
} // namespace MTR
