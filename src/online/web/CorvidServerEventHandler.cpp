/*
 * Splits the token texts of a server's answer and acts on the tokens that are not yet in a list
 * kept in the player's storage. Both handlers go through TokenMemory, which adds a new token to
 * that list before the handler acts on it, so a repeat in the same answer or a later one is passed
 * over. Adjust tokens are announced through two events shared by the whole process, while adwords
 * items are tracked as analytics events.
 */
#include "online/web/CorvidServerEventHandler.h"

#include "core/interfaces/IWebService.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Strings.h"
#include "services/analytics/Trackers.h"

#include <unordered_set>

namespace MTR {
namespace {

constexpr char AdjustKey[] = "adjust_key";
constexpr char AdwordsKey[] = "adwords_key";

struct TokenEvents {
    Event<const std::vector<std::string>&, const std::optional<std::string>&> tokens;
    Event<const std::string&> newToken;
};

StoredDictionary SeenTokens() {
    return Storage::Get(StorageLifecycle::Player).GetDictionary(CorvidServerEventHandler::StorageKey);
}

/// Adds to the stored list, without searching it for every token of a long answer.
class TokenMemory {
public:
    explicit TokenMemory(std::shared_ptr<CorvidServerEventHandler::StorableStringList> stored)
        : list(std::move(stored)), known(list->begin(), list->end()) {}

    /// False for a token that was seen before.
    bool Remember(const std::string& token) {
        // The set and the stored list grow together, so of "a,b,a" only the first a and the b
        // count as new.
        const bool isNew = known.insert(token).second;
        if (isNew)
            list->push_back(token);
        return isNew;
    }
    std::size_t Count() const { return list->size(); }

private:
    // Must be declared before the set: members are initialised in this order, and the set is
    // filled from the list.
    std::shared_ptr<CorvidServerEventHandler::StorableStringList> list;
    std::unordered_set<std::string> known;
};

} // namespace

void CorvidServerEventHandler::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    const std::optional<StoredDictionary> seen = check.Expect<StoredDictionary>(root, StorageKey);
    // Without the dictionary there are no lists to check.
    if (!seen)
        return;
    for (const char* key : {AdjustKey, AdwordsKey})
        check.Expect<std::shared_ptr<StorableStringList>>(*seen, key);
}

void CorvidServerEventHandler::HandleAdjust(const std::string& adjustTokens,
                                            const std::optional<std::string>& registeredEvent) {
    const std::vector<std::string> items = Strings::Split(adjustTokens, ',');
    std::vector<std::string> others = items;
    // With no registered token this removes nothing, as a text never equals an empty optional.
    std::erase(others, registeredEvent);
    // Announced for each answer, whether or not its tokens were seen before; only the second event
    // depends on the memory.
    OnRecievedEventTokens(others, registeredEvent);

    TokenMemory seen(adjust_tokens_seen());
    for (const std::string& item : items) {
        if (item.empty()) {
            Log::Warning("Corvid server sent empty adjust_tokens");
        } else if (seen.Remember(item)) {
            if (!registeredEvent)
                Log::Error("Corvid server sent no value for the key \"adjust_registered_token\"");
            // Count already includes the token just added, so 1 means that the list was empty
            // before it. With an empty list and no registered token, "a,b" makes a the own token
            // and announces b; with b registered, a is announced instead. The own token is
            // remembered either way.
            const bool isOwn = registeredEvent ? item == *registeredEvent : seen.Count() == 1;
            if (!isOwn)
                OnRecievedNewNonRegisteredEventToken(item);
        }
    }
}

void CorvidServerEventHandler::HandleAdwords(const std::string& adwordsTokens) {
    TokenMemory seen(adwords_tokens_seen());
    for (const std::string& item : Strings::Split(adwordsTokens, ',')) {
        const std::vector<std::string> parts = Strings::Split(item, '|');
        // Tested before the number of parts, so an empty item gets the warning and not the parse
        // error.
        if (item.empty()) {
            Log::Warning("Corvid server sent empty adwords_tokens");
        } else if (parts.size() != 2) {
            Log::Error("Unable to parse Corvid server adwords tokens, input = \"" + adwordsTokens + "\"");
        } else if (seen.Remember(item)) {
            Trackers::Instance().Track(CorvidServerEvent(parts[0], parts[1]));
        }
    }
}

// This event and the one below live in a single TokenEvents object, so every subscriber in the
// process shares them.
Event<const std::vector<std::string>&, const std::optional<std::string>&>&
CorvidServerEventHandler::RecievedEventTokens() {
    return Process::State<TokenEvents>().tokens;
}

Event<const std::string&>& CorvidServerEventHandler::RecievedNewNonRegisteredEventToken() {
    return Process::State<TokenEvents>().newToken;
}

void CorvidServerEventHandler::OnRecievedEventTokens(const std::vector<std::string>& tokens,
                                                     const std::optional<std::string>& registeredEvent) {
    RecievedEventTokens()(tokens, registeredEvent);
}

void CorvidServerEventHandler::OnRecievedNewNonRegisteredEventToken(const std::string& token) {
    RecievedNewNonRegisteredEventToken()(token);
}

// Adds an empty list when there is none. The pointer returned refers to the stored list itself, so
// TokenMemory's additions need no call to the setter.
std::shared_ptr<CorvidServerEventHandler::StorableStringList> CorvidServerEventHandler::adjust_tokens_seen() {
    return SeenTokens().GetOrAddRecord<StorableStringList>(AdjustKey);
}

std::shared_ptr<CorvidServerEventHandler::StorableStringList> CorvidServerEventHandler::adwords_tokens_seen() {
    return SeenTokens().GetOrAddRecord<StorableStringList>(AdwordsKey);
}

void CorvidServerEventHandler::SetAdjust_tokens_seen(std::shared_ptr<StorableStringList> tokens) {
    SeenTokens().Set(AdjustKey, std::move(tokens));
}

void CorvidServerEventHandler::SetAdwords_tokens_seen(std::shared_ptr<StorableStringList> tokens) {
    SeenTokens().Set(AdwordsKey, std::move(tokens));
}

IWebService* CorvidServerEventHandler::webserviceProvider() {
    IWebService* service = ServiceLocator::Find<IWebService>();
    if (!service)
        Log::Error("ServiceLocator does not have an IWebService");
    return service;
}

} // namespace MTR
