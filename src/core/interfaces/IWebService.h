#pragma once

#include <cstdint>
#include <string>

namespace KestrelEngine {

/// The player's identity at the game's web service.
class IWebService {
public:
    virtual ~IWebService() = default;

    virtual std::int64_t UserId() const = 0;
    virtual std::string UserKey() const = 0;
};

} // namespace KestrelEngine
