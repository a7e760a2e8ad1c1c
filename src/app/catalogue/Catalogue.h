#pragma once

#include "app/catalogue/CatalogueEntry.h"
#include "app/catalogue/LevelTable.h"

namespace MTR {

/// The game's content as data: every building that can stand on the island, and the level table.
struct Catalogue {
    /// From the assets, read at first use. Throws a `StartupError` that names the entry and the field at fault.
    static const Catalogue& Get();
    static Catalogue Parse(const Json& catalogueFile, const Json& levelsFile);

    /// Null when there is none.
    const CatalogueEntry* Find(std::string_view name) const;
    /// In the file's order.
    std::vector<const CatalogueEntry*> OfKind(BuildingKind kind) const;

    /// What the shop sells, the special buildings, and the rocks.
    std::vector<CatalogueEntry> entries;
    LevelTable levels;
};

} // namespace MTR
