/*
 * Keeps one process-wide table of sprites by name, together with the textures they are cut from.
 * The first call that needs the table builds it from the JSON descriptions, so a damaged one can
 * throw from whichever call comes first; `Load` exists to choose that moment.
 */
#include "engine/render/Atlases.h"

#include "engine/base/Process.h"
#include "engine/base/Resources.h"
#include "engine/base/StartupError.h"
#include "engine/render/Texture.h"

#include <map>

namespace Vantor::Atlases {
namespace {

const std::string Folder = "atlases";

struct Library {
    Library() {
        for (const std::string& name : Resources::List(Folder, ".json")) {
            try {
                Read(Resources::RequireJson(name));
            } catch (const std::exception& error) {
                // Adds the name of the description, which the inner error may lack.
                throw StartupError("Cannot use the atlas " + name + ": " + error.what());
            }
        }
    }

    void Read(const Json& atlas) {
        // Page numbers count within one description. If earlier ones brought 2 pages, page 0 of
        // this one is `pages[2]`.
        const std::size_t firstPage = pages.size();
        for (const Json& file : atlas["pages"].AsArray()) {
            pages.push_back(Texture::FromFile(Resources::RequirePath(Folder + "/" + file.AsString())));
            pages.back()->hasReducedCopies = true;
        }
        for (const auto& [name, entry] : atlas["sprites"].AsObject()) {
            const Json &rect = entry["rect"], &pivot = entry["pivot"], &border = entry["border"];
            // A name that occurs twice keeps the sprite read last. A page number past the end
            // makes `at` throw, which the constructor reports as a `StartupError`.
            sprites[name] =
                Sprite({name,
                        pages.at(firstPage + entry["page"].AsInt()),
                        {rect[0].AsInt(), rect[1].AsInt(), rect[2].AsInt(), rect[3].AsInt()},
                        {pivot[0].AsFloat(), pivot[1].AsFloat()},
                        atlas["pixelsPerUnit"].AsFloat(),
                        {border[0].AsFloat(0), border[1].AsFloat(0), border[2].AsFloat(0), border[3].AsFloat(0)}});
        }
    }

    std::vector<std::shared_ptr<Texture>> pages;
    // `std::less<>` lets `Find` search by a `string_view` without building a string.
    std::map<std::string, Sprite, std::less<>> sprites;
};

Library& Current() {
    return Process::State<Library>();
}

} // namespace

void Load() {
    Current();
}

Sprite Find(std::string_view spriteName) {
    const auto found = Current().sprites.find(spriteName);
    // An unknown name gives an empty sprite, not an error.
    return found == Current().sprites.end() ? Sprite() : found->second;
}

std::vector<std::string> SpriteNames() {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : Current().sprites)
        names.push_back(name);
    return names;
}

void Add(const Sprite& sprite) {
    Current().sprites[sprite.Name()] = sprite;
}

std::vector<std::function<void()>> PageLoadingSteps() {
    std::vector<std::function<void()>> steps;
    // Each step holds its own pointer to the page, so it stays valid apart from the table.
    for (const auto& page : Current().pages)
        steps.emplace_back([page] { page->Preload(); });
    return steps;
}

} // namespace Vantor::Atlases
