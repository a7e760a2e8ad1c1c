#pragma once

#include "core/storage/IStorable.h"
#include "core/storage/StoredForward.h"
#include "engine/base/DateTime.h"

namespace Kestrel::Cloud {

/// A bearer token as the clients see it.
class IAccessToken {
public:
    virtual ~IAccessToken() = default;

    virtual const std::string& Scope() const = 0;
    /// UTC.
    virtual DateTime Expires() const = 0;
    virtual const std::string& Token() const = 0;
    virtual bool HasExpired() const = 0;
};

/// Shared by its holders, so that invalidating it reaches them all.
class AccessToken : public IAccessToken, public IStorable {
public:
    static constexpr char ScopeKey[] = "scope";
    static constexpr char TokenKey[] = "token";
    static constexpr char ExpiresKey[] = "expires";

    AccessToken() = default;
    AccessToken(std::string token, std::string scope, DateTime expires)
        : scope(std::move(scope)), expires(expires), token(std::move(token)) {}

    const std::string& Scope() const override { return scope; }
    DateTime Expires() const override { return expires; }
    const std::string& Token() const override { return token; }
    /// Also in its last 30 seconds, so that it does not run out on the way.
    bool HasExpired() const override;
    /// The older client's test, by the date alone: only a token without one reads as expired whatever its text.
    bool hasExpired() const;
    void Invalidate() { *this = AccessToken(); }

    StoredDictionary ToStorage() const override;
    void FromStorage(const StoredDictionary& dictionary) override;

private:
    std::string scope;
    DateTime expires;
    std::string token;
};

} // namespace Kestrel::Cloud
