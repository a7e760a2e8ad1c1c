#pragma once

namespace KestrelEngine {

/// Which tree a value lives in.
enum class StorageLifecycle {
    Forever,  ///< Install-wide; survives a new game.
    Player,   ///< Settings and account keys.
    Game,     ///< The city; a new game deletes it.
    Session,  ///< Memory only; replaced on every resume.
    Purchases ///< Store records.
};

} // namespace KestrelEngine
