#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "life/advisor/AdviceType.h"

namespace MTR {

class Harborview;
class MTRBuilding;
class MTRExpansions;
class MTRGameState;

/// Tells the player what the city lacks most, and offers the smallest building that makes up for it.
class MTRCityAdvisor : public SingletonComponent<MTRCityAdvisor> {
public:
    /// How much of what is lacking a building gives.
    using GetProperty = int (*)(const MTRBuilding&);

    struct AdviceProperties {
        AdviceType type = AdviceType::GeneratePower;
        int deficiency = 0;
        GetProperty getter = nullptr;
        std::string textKey;
        std::vector<Template> buildings;
        /// A template's specimen, or none.
        Ref<MTRBuilding> advicedBuilding;
        std::string text;
        Sprite image;
        std::string title;
        std::string okButtonText;
        std::string cancelButtonText;
    };

    Sprite ExpandSprite;
    Sprite ThumbsUpSprite;

    /// Opens the popup at once, past the queue.
    void Show();
    /// Starts placing the advised building, if any.
    void Build();
    void Cancel() {}

    /// The last one given.
    const AdviceProperties& Advice() const { return advice; }

private:
    bool RetrieveComponents();
    void ConstructAdvice();
    void DetermineAdviceType();
    void DetermineAdviceText();
    void DetermineParameters();
    void ChooseBuilding();
    void LocalizeAdviceText();

    Ref<Harborview> island;
    Ref<MTRGameState> state;
    Ref<MTRExpansions> land;
    AdviceProperties advice;
};

} // namespace MTR
