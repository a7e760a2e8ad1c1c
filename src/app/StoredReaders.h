#pragma once

namespace MTR {

/// Tells each tree what its readers need of its values, so that a save file they cannot use is passed over as it loads.
/// Before any tree is loaded.
void RegisterStoredReaders();

} // namespace MTR
