/*
 * Builds the loading screen as a tree of widgets wired to one MTRLoadingScreen component.
 * BuildLoadingScreen creates the root and that component first, then lets helpers add the parts
 * and fill in its fields. Input flows the other way: buttons call the component's click methods,
 * and its ProgressChanged event drives the bar. Tweened widgets sit below a pinned parent, so the
 * tween and the anchor don't both write one object's position.
 */
#include "app/screens/Kit.h"
#include "app/start/Backdrop.h"
#include "app/start/Snowfall.h"
#include "app/start/StartScenes.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/WidgetRoot.h"
#include "life/flow/MTRFirst.h"
#include "life/flow/MTRLoadingScreen.h"
#include "online/promo/SingleItemLoadingScreenController.h"

namespace MTR::StartScenes {
namespace {

using namespace Kit;
using Loading = MTRLoadingScreen;

/// The middle of the row of buttons, above the screen's lower edge.
constexpr float BottomRow = 40;

/// The widget's content floats up and down for ever.
SceneObject& Bobbing(SceneObject& parent, const std::string& name, Vector2 at, float height, float seconds) {
    // The tween runs from `at` up by `height` and back, so `at` is the lowest point of the motion
    // and not its middle.
    SceneObject& object = parent.CreateChild(name, at);
    object.AddComponent<PositionTween>(at, at + Vector2{0, height}, seconds, Ease::InOut).style =
        Tween::Style::PingPong;
    return object;
}

SceneObject& AddLogo(SceneObject& layer) {
    constexpr float Width = 600;
    SceneObject& place = layer.CreateChild("Title");
    Anchor::Pin(place, Pivot::Top, {0, -122});

    const Sprite picture = Sprite::FromFile("pictures/logo.png");
    picture.GetDefinition().texture->hasReducedCopies = true;
    SceneObject& logo = Bobbing(place, "Logo", {}, 6, 2.4f);
    // Both sides are scaled by the same factor to reach a width of 600: a 1200x500 picture becomes
    // 600x250.
    logo.AddComponent<SpriteWidget>("", picture.Size() * (Width / picture.Size().x)).SetSprite(picture);
    return logo;
}

// Hat, gift and sleigh hang from the logo and share its motion, and the sleigh adds its own swing
// of 14 units on top. The snow is a child of the layer instead, because it has to fill the screen.
// Nothing here looks at the date; both overlays are built and handed to the screen.
void AddChristmas(SceneObject& layer, SceneObject& logo, Loading& screen) {
    SceneObject& trimmings = logo.CreateChild("ChristmasOverlay");
    Picture(trimmings, "Hat", "christmas", {-254, 72}, {68, 68}).Object().SetLocalRotation(14);
    Picture(trimmings, "Gift", "achievement_ChristmasGifts", {268, -56}, {68, 68}).Object().SetLocalRotation(-8);
    Picture(Bobbing(trimmings, "Flight", {400, 30}, 14, 1.6f), "Sleigh", "vehicle/santa_craft", {}, {170, 130});
    screen.ChristmasOverlay = trimmings;

    screen.SnowOverlay = layer.CreateChild("SnowOverlay").AddComponent<Snowfall>().Object();
    Anchor::Fill(*screen.SnowOverlay);
}

/// The bar, and the button that takes its place.
void AddProgressAndPlay(SceneObject& layer, Loading& screen) {
    constexpr Vector2 PlaySize{280, 76};
    SceneObject& place = layer.CreateChild("Start");
    Anchor::Pin(place, Pivot::Bottom, {0, 126});

    ProgressBarWidget& bar = ProgressBar(place, "LoadingBar", "yellow", {0, -18}, {460, 26});
    // The handler holds a reference to the bar, so the bar must live as long as the event can
    // fire. At a progress of 1 the bar hides and leaves its place to the button; a lower value
    // would show it again.
    screen.ProgressChanged.Add(&bar, [&bar](float progress) {
        bar.SetValue(progress);
        bar.Object().SetActive(progress < 1);
    });
    screen.ProgressLabel = Label(place, "ProgressLabel", Text::Outlined(28), {0, 18}, {460, 44});

    ButtonWidget& play =
        Button(place, "PlayButton", Hue::Green, "play", {}, {&screen, &Loading::OnPlayClick}, PlaySize, "play");
    play.Object().AddComponent<ScaleTween>(1.f, 1.06f, 0.8f, Ease::InOut).style = Tween::Style::PingPong;
    screen.PlayButton = play;
    screen.PlayLabel = LabelOf(play);
    // Replaces the style with a larger one but keeps the outline colour that the label already
    // had.
    screen.PlayLabel->style = Text::Outlined(36, screen.PlayLabel->style.outlineColor);
}

// A row in a table of buttons. The member pointer is bound to the screen only when the button is
// made, so the tables can be constexpr.
struct Link {
    const char* name;
    /// A text's key, or an icon.
    const char* face;
    void (Loading::*onClick)();
};

void AddBottomBar(SceneObject& layer, Loading& screen) {
    constexpr Vector2 BarSize{540, 48};
    constexpr float Gap = 4;
    constexpr Link Pages[] = {{"WallOfFameButton", "loading_more_games", &Loading::OnWallOfFameClick},
                              {"TermsOfServiceButton", "loading_terms", &Loading::OnTermsOfServiceClick},
                              {"PrivacyPolicyButton", "loading_support", &Loading::OnPrivacyPolicyClick}};

    auto& bar = layer.CreateChild("BottomBar").AddComponent<Widget>(BarSize);
    Anchor::Pin(bar.Object(), Pivot::Bottom, {0, BottomRow});
    screen.bottomButtonContainer = bar;
    for (const Link& page : Pages) {
        // A third of the bar less a gap on both sides: 540 / 3 - 8 = 172.
        const Vector2 size{BarSize.x / 3 - 2 * Gap, BarSize.y};
        auto& anchor = Button(bar.Object(), page.name, Hue::Blue, page.face, {}, {&screen, page.onClick}, size)
                           .Object()
                           .AddComponent<Anchor>();
        anchor.left = {0, Gap};
        anchor.right = {1, -Gap};
    }
}

void AddWebLinks(SceneObject& layer, Loading& screen) {
    constexpr float Diameter = 52;
    constexpr Link Sites[] = {{"GamePageButton", "like", &Loading::OnFacebookClick},
                              {"NewsButton", "chat", &Loading::OnTwitterClick},
                              {"WebsiteButton", "globe", &Loading::OnWebsiteClick}};

    // The x offsets come out as 42, 100 and 158, since each step is the diameter of 52 plus 6.
    Vector2 at{BottomRow + 2, BottomRow};
    for (const Link& site : Sites) {
        ButtonWidget& button =
            RoundButton(layer, site.name, Hue::Blue, site.face, {}, Diameter, {&screen, site.onClick});
        Anchor::Pin(button.Object(), Pivot::BottomLeft, at);
        at.x += Diameter + 6;
    }
}

/// Gives the box a second line only when there is a friend code to go on it.
class InfoBoxHeight : public Component {
public:
    explicit InfoBoxHeight(const Loading& screen) : screen(screen) {}

    // Waits for the first frame, because this component is attached before the tray and the friend
    // code label are stored in the screen.
    void OnFirstFrame() override {
        screen->_infoBoxBackground->SetHeight(screen->FriendcodeLabel->Text().empty() ? 40 : 60);
    }

private:
    Ref<const Loading> screen;
};

void AddInfoBox(SceneObject& layer, Loading& screen) {
    constexpr float Padding = 16;
    constexpr Vector2 LineSize{196, 22};
    SceneObject& box = layer.CreateChild("InfoBox");
    Anchor::Pin(box, Pivot::BottomRight, {-12 - Padding, BottomRow});

    SpriteWidget& tray = Picture(box, "Background", "skin/tray", {0, -20}, {});
    // With its pivot at the bottom the tray grows upwards. From -20, a height of 40 ends at 20 and
    // holds the version line at 1; a height of 60 ends at 40 and takes in the friend code line at
    // 21.
    tray.pivot = Pivot::Bottom;
    tray.borderScale = 0.6f;
    tray.Object().AddComponent<InfoBoxHeight>(screen);
    screen._infoBoxBackground = tray;

    const auto addLine = [&](const std::string& name, float y) -> LabelWidget& {
        LabelWidget& line = SnugLabel(box, name, TextStyle{.size = 15, .bold = true}, LineSize);
        line.pivot = Pivot::Right;
        line.wraps = false;
        line.Object().SetLocalPosition({0, y});
        screen._infoBoxWidgets.emplace_back(line);
        return line;
    };
    screen.VersionLabel = addLine("VersionLabel", 1);
    screen.FriendcodeLabel = addLine("FriendcodeLabel", 21);

    auto& anchor = tray.Object().AddComponent<Anchor>();
    anchor.left = {0, -Padding};
    anchor.right = {1, Padding};
}

void BuildCrossSellItem(SceneObject& item) {
    item.AddComponent<SingleItemLoadingScreenController>().root = item;
}

} // namespace

void BuildLoadingScreen() {
    SceneObject& root = SceneObject::Create("LoadingScreen");
    root.AddComponent<WidgetRoot>();
    // Before `MTRFirst`, whose migration would load a city that is about to be wiped.
    auto& screen = root.AddComponent<Loading>();
    root.AddComponent<MTRFirst>();
    screen.serializing = root.AddComponent<Serializing>();
    screen.serializing->StorageKey = MTRLoadingScreen::StorageKey;
    screen.serializing->StorageLifecycle = StorageLifecycle::Forever;
    screen._crossSellTemplatePlaystore = Template("CrossSell", BuildCrossSellItem);

    SceneObject& layer = Layer(root, "Screen", 0).Object();
    Backdrop::AddTo(layer, "pictures/loading.png");
    // The logo has to exist before its trimmings, which become its children.
    AddChristmas(layer, AddLogo(layer), screen);
    AddProgressAndPlay(layer, screen);
    AddBottomBar(layer, screen);
    AddWebLinks(layer, screen);
    AddInfoBox(layer, screen);
    screen.overlay = BusyOverlay(root);
    constexpr float BelowTheLogo = 232;
    const BannerParts notice = Banner(root, "CityNotStartedNotice", 1, BelowTheLogo);
    notice.text.SetKey("city_not_started");
    screen.cityNotStartedNotice = notice.layer;
}

} // namespace MTR::StartScenes
