#pragma once

#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/ProgressBarWidget.h"
#include "online/leaderboards/Leaderboard.h"

namespace MTR {

/// One row of a leaderboard.
class LeaderboardItem : public Component {
public:
    void Initialize(const Kestrel::Cloud::Leaderboard& board, std::shared_ptr<Kestrel::Cloud::LeaderboardEntry> entry,
                    Color color);
    /// The player's own row while the server has not ranked them.
    void InitializeFake(Color color);

    Ref<LabelWidget> nameLabel;
    Ref<LabelWidget> levelLabel;
    Ref<LabelWidget> citizensLabel;
    Ref<LabelWidget> levelProgressLabel;
    Ref<LabelWidget> rankLabel;
    Ref<SpriteWidget> highlight;
    Ref<ProgressBarWidget> levelProgress;
    /// For the first three ranks.
    Ref<SpriteWidget> medal;

private:
    void Show(const std::string& name, int level, int citizens, float progress, Color color);

    std::shared_ptr<Kestrel::Cloud::LeaderboardEntry> _record;
};

} // namespace MTR
