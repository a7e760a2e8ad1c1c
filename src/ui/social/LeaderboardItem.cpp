/*
 * Fills one leaderboard row, either from a board entry or from the city's current state. Both ways
 * go through `Show` for the shared labels and then set rank and medal themselves, so a reused row
 * keeps nothing of its former entry.
 */
#include "ui/social/LeaderboardItem.h"

#include "city/state/MTRGameState.h"
#include "core/economy/Formatter.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "online/social/MTROrvaneServices.h"
#include "ui/social/OnlineNotices.h"

namespace MTR {
namespace {

constexpr int MedalRanks = 3;

} // namespace

// The entry must not be null, as it is read right away.
void LeaderboardItem::Initialize(const Kestrel::Cloud::Leaderboard& board,
                                 std::shared_ptr<Kestrel::Cloud::LeaderboardEntry> entry, Color color) {
    _record = std::move(entry);
    // The tertiary score is level progress in whole percent, so 57 becomes 0.57 for the bar.
    Show(_record->Playername(), _record->PrimaryScore(), _record->SecondaryScore(),
         float(_record->TertiaryScore()) / 100, color);
    // A board that no fetched page went into holds only the player's own entry, which the server has not ranked.
    const bool ranked = board.FirstRank() != Kestrel::Cloud::Leaderboard::NoRank;
    const int rank = board.GetRank(*_record);
    rankLabel->SetText(ranked ? Format("{0}.", rank) : "?");
    // Rank 2 gives "medal_2". Rank 4, a rank below 1 or an unranked board gives an empty sprite
    // name.
    medal->SetSpriteName(ranked && rank >= 1 && rank <= MedalRanks ? Format("medal_{0}", rank) : "");
}

void LeaderboardItem::InitializeFake(Color color) {
    _record = nullptr;
    MTRGameState& city = *MTRGameState::Instance();
    const std::string name = MTROrvaneServices::Instance()->GetPlayerName();
    // `LevelProgress` is a fraction already and needs no division.
    Show(name.empty() ? Localization::Get("QRP_MENU_YOU") : name, city.Level(), city.Population(), city.LevelProgress(),
         color);
    rankLabel->SetText("?");
    medal->SetSpriteName("");
}

void LeaderboardItem::Show(const std::string& name, int level, int citizens, float progress, Color color) {
    const Formatter& formatter = Formatter::Instance();
    nameLabel->SetText(OnlineNotices::Shorten(name));
    levelLabel->SetText(formatter.Integer(level));
    citizensLabel->SetText(formatter.Integer(citizens));
    levelProgressLabel->SetText(formatter.Percentage(progress));
    levelProgress->SetValue(progress);
    highlight->color = color;
}

} // namespace MTR
