#pragma once

#include "world/placement/Builder.h"

namespace MTR {

class ExpansionBlock;
class MTRExpansions;

/// The city's build rules: only on bought land, and on the ground that a tile needs. It also colours the grid and
/// places the river's fixed bridges.
class MTRBuilder : public Builder {
public:
    static constexpr Color AvailableElementColor() { return {1, 1, 1, 0.15f}; }
    static constexpr Color OccupiedElementColor() { return {0.51f, 0.428f, 1, 1}; }

    Template bridgeTemplate;

    /// A shore tile may reach out into the water. A forced placement also clears rocks away.
    bool CanBuildTile(GridTile& tile, IsometricGrid& grid, GridIndex index, bool mirrored, bool forced,
                      bool suggestion = false) override;
    bool CanBuildTileOnElement(GridTile& tile, IsometricGrid& grid, GridElement& element,
                               bool suggestion = false) override;
    void SetTilesHidden(bool hidden) override;

    /// The cells are on the grid and hold no tile, so that even a forced placement removes nothing.
    static bool IsFree(const IsometricGrid& grid, const Footprint& area);

    void ExpansionBlockDidUnlock(MTRExpansions& expansions, const ExpansionBlock& block);

    /// Must come after the saved city is placed.
    void OnFirstFrame() override;

protected:
    void DidBuildTile(GridTile& tile, GridIndex index, GridSize size, bool mirrored) override;
    void DidDestroyTile(GridTile& tile, GridIndex index, GridSize size) override;

private:
    MTRExpansions& Land();
    void ClearAway(const GridTile& tile, IsometricGrid& grid, const Footprint& area);
    void UpdateColor(GridElement& cell) const;
    void UpdateColors(const Footprint& area) const;
    void UpdateAllColors() const;
    void PlaceBridge(const ExpansionBlock& block);

    Ref<MTRExpansions> land;
};

} // namespace MTR
