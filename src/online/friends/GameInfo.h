#pragma once

#include "core/storage/StoredValue.h"

namespace Kestrel::Cloud {

/// What a friend has published about one of their games.
class IGameInfo {
public:
    virtual ~IGameInfo() = default;

    virtual StoredDictionary Data() const = 0;
    virtual const std::string& Name() const = 0;
};

class GameInfo : public IGameInfo, public IStorable {
public:
    GameInfo() = default;
    GameInfo(std::string name, StoredDictionary data) : data(data), name(std::move(name)) {}

    StoredDictionary Data() const override { return data; }
    const std::string& Name() const override { return name; }

    StoredDictionary ToStorage() const override { return {{"gameName", name}, {"gameData", data}}; }
    void FromStorage(const StoredDictionary& dictionary) override {
        dictionary.Read("gameName", name);
        dictionary.Read("gameData", data);
    }

private:
    StoredDictionary data;
    std::string name;
};

} // namespace Kestrel::Cloud
