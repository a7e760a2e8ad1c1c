#pragma once

#include "app/catalogue/CatalogueEntry.h"
#include "engine/scene/Template.h"

/// Turns the catalogue's data into things that can be placed on the island.
namespace MTR::BuildingTemplates {

Template Make(const CatalogueEntry& entry);
/// One for each of the catalogue's entries of that kind.
std::vector<Template> MakeAll(BuildingKind kind);
/// With the chest that it hides.
Template MakeBuySign();

} // namespace MTR::BuildingTemplates
