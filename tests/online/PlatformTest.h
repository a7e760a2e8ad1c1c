#pragma once

#include "engine/net/WebRequest.h"
#include "online/account/PlayernameController.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"

namespace Kestrel::Cloud {

/// An engine that knows the fake platform's addresses, and an account client.
class PlatformTest : public Testing::EngineTest {
protected:
    PlatformTest() { Connect(); }

    /// After a restart too.
    void Connect() {
        platform.Configure();
        account = std::make_shared<PlayernameController>(Testing::FakePlatform::GameId, 21832, "device");
    }

    template <class Wait>
    std::shared_ptr<Wait> Await(std::shared_ptr<Wait> wait) {
        while (wait->KeepWaiting()) {
            WebRequest::Poll(0.01);
            RunFrames();
        }
        return wait;
    }

    Testing::FakePlatform platform;
    Testing::LoopbackServer& server = platform.server;
    std::shared_ptr<PlayernameController> account;
};

} // namespace Kestrel::Cloud
