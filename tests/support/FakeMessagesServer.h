#pragma once

#include "support/FakePlatform.h"

namespace Testing {

/// The messages server, on the fake platform's port. It checks paths, fields, tokens and versions.
class FakeMessagesServer {
public:
    /// Also sets "messagesUrl".
    explicit FakeMessagesServer(FakePlatform& platform);

private:
    using Reply = LoopbackServer::Reply;

    Reply Handle(const LoopbackServer::Request& request, const std::string& account);
    Reply Send(const Vantor::Json& body, const std::string& account);
    Reply Inbox(const std::string& account, const std::string& tag) const;
    static Reply Update(Vantor::Json& message, const Vantor::Json& body);
    Vantor::Json* Find(const std::string& account, const std::string& id);

    std::vector<Vantor::Json> messages;
};

} // namespace Testing
