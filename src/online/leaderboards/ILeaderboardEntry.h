#pragma once

#include <string>

namespace Kestrel::Cloud {

/// One line of a board, as a screen reads it.
class ILeaderboardEntry {
public:
    virtual ~ILeaderboardEntry() = default;

    virtual const std::string& Playername() const = 0;
    virtual const std::string& InstallUuid() const = 0;
    virtual int PrimaryScore() const = 0;
    virtual int SecondaryScore() const = 0;
    virtual int TertiaryScore() const = 0;
    virtual int QuaternaryScore() const = 0;
    virtual int Votes() const = 0;
    virtual bool IslandReady() const = 0;
};

} // namespace Kestrel::Cloud
