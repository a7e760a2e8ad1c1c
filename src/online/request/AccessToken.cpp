#include "online/request/AccessToken.h"
#include "core/storage/StoredValue.h"

namespace Kestrel::Cloud {

namespace {

constexpr double MarginSeconds = 30;

} // namespace

bool AccessToken::HasExpired() const {
    return token.empty() || hasExpired();
}

bool AccessToken::hasExpired() const {
    return expires <= DateTime::UtcNow().AddSeconds(MarginSeconds);
}

StoredDictionary AccessToken::ToStorage() const {
    return {{ScopeKey, scope}, {TokenKey, token}, {ExpiresKey, expires.Ticks()}};
}

void AccessToken::FromStorage(const StoredDictionary& dictionary) {
    dictionary.Read(ScopeKey, scope);
    dictionary.Read(TokenKey, token);
    expires = DateTime().AddTicks(dictionary.Get(ExpiresKey, expires.Ticks()));
}

} // namespace Kestrel::Cloud
