#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free port of 127.0.0.1 that records what it is asked. Paths without a reply get a 404.
///
///     server.On("/installs", {.body = R"({"id": 7})"});
///     Settings::Override("accountUrl", server.Url());
class LoopbackServer {
public:
    enum class Security { Plain, UntrustedTls };

    struct Request {
        std::string method;
        /// Decoded, without the query.
        std::string path;
        /// Path and query as they were sent.
        std::string target;
        std::string body;
        /// Names in lower case.
        std::map<std::string, std::string> headers;
        /// The decoded fields of the query and of a form body.
        std::map<std::string, std::string> fields;
    };

    struct Reply {
        enum class Manner { Answer, Hang, Drop };

        /// Never answers.
        static Reply Hang() { return {.manner = Manner::Hang}; }
        /// Closes the connection in the middle of the answer.
        static Reply Drop() { return {.manner = Manner::Drop}; }

        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::map<std::string, std::string> headers;
        Manner manner = Manner::Answer;
    };

    /// Runs on the server's thread, one at a time: it must not touch the engine.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:port" + path
    std::string Url(const std::string& path = {}) const;

    /// For every path that starts with `prefix`; the latest matching rule wins.
    void On(const std::string& prefix, Reply reply);
    void OnRequest(const std::string& prefix, Handler handler);

    /// Those whose path starts with `prefix`, oldest first.
    std::vector<Request> Requests(const std::string& prefix = {}) const;

private:
    struct Running;

    std::unique_ptr<Running> running;
};

} // namespace Testing
