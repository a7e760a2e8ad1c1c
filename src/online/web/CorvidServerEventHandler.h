#pragma once

#include "core/storage/StorableList.h"
#include "core/storage/StoredForward.h"
#include "engine/base/Event.h"

namespace KestrelEngine {
class IWebService;
}

namespace MTR {

/// Acts once for each attribution or conversion token that the game API server relays, remembering those seen in the
/// `Player` tree.
class CorvidServerEventHandler {
public:
    class StorableStringList : public StorableList<std::string> {};

    static constexpr char StorageKey[] = "corvidserverEventStorage";

    CorvidServerEventHandler() = delete;

    /// That the tokens seen are a dictionary of lists of texts, as the next answer with tokens reads them: another kind
    /// of dictionary would stop the answer's handling, and another kind of list would forget the tokens, each to
    /// count as new again.
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    /// Comma-separated tokens. Without `registeredEvent`, the first token ever seen counts as the install's own.
    static void HandleAdjust(const std::string& adjustTokens, const std::optional<std::string>& registeredEvent);
    /// Comma-separated items of the form "conversion id|label".
    static void HandleAdwords(const std::string& adwordsTokens);

    /// The tokens of one answer other than the install's own, and that one.
    static Event<const std::vector<std::string>&, const std::optional<std::string>&>& RecievedEventTokens();
    /// A token that is seen for the first time and is not the install's own.
    static Event<const std::string&>& RecievedNewNonRegisteredEventToken();
    static void OnRecievedEventTokens(const std::vector<std::string>& tokens,
                                      const std::optional<std::string>& registeredEvent);
    static void OnRecievedNewNonRegisteredEventToken(const std::string& token);

    /// The lists are shared with the tree.
    static std::shared_ptr<StorableStringList> adjust_tokens_seen();
    static std::shared_ptr<StorableStringList> adwords_tokens_seen();
    static void SetAdjust_tokens_seen(std::shared_ptr<StorableStringList> tokens);
    static void SetAdwords_tokens_seen(std::shared_ptr<StorableStringList> tokens);

    /// Null, with a logged error, when none is bound.
    static IWebService* webserviceProvider();
};

} // namespace MTR
