/*
 * Runs an httplib server on a thread of its own and lets a test script its answers. The
 * constructor binds a port, builds the URL from it and returns once the listener runs. From then
 * on a GET or POST goes through `Running::Serve`, which records the request, picks a rule and has
 * `Send` carry out the reply. One mutex guards the rules, the recorded requests and the stopping
 * flag. It is held while a handler runs, so a handler must not call `On`, `OnRequest` or
 * `Requests` of the same server.
 */
#include "support/LoopbackServer.h"

#include "engine/base/Strings.h"

#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace Testing {
namespace {

constexpr const char* Host = "127.0.0.1";

/// Its certificate is right in every way, except that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    // The issuer is the subject itself and the signature below uses the certificate's own key, so
    // no chain leads to a known authority.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The TLS context takes its own references to both, so the local owners may release theirs on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

LoopbackServer::Request Record(const httplib::Request& received) {
    LoopbackServer::Request request{received.method, received.path, received.target, received.body};
    // Lower case makes lookups independent of how the client spelled a name; a repeated header
    // keeps just one value.
    for (const auto& [name, value] : received.headers)
        request.headers[Vantor::Strings::ToLower(name)] = value;
    // `insert` leaves an existing key alone, so `a=1&a=2` is recorded as 1.
    request.fields.insert(received.params.begin(), received.params.end());
    return request;
}

void Send(const LoopbackServer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    if (reply.manner == LoopbackServer::Reply::Manner::Answer) {
        response.set_content(reply.body, reply.contentType);
        return;
    }
    constexpr std::size_t PromisedLength = 100;
    // For a reply that breaks off: the header promises 100 bytes, the provider writes 4, and
    // `false` makes httplib give up the connection, so the client sees a body that is too short.
    response.set_content_provider(PromisedLength, reply.contentType,
                                  [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write("half", 4);
                                      return false;
                                  });
}

} // namespace

struct LoopbackServer::Running {
    void Serve(const httplib::Request& received, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The reference holds only while the lock does. During the wait below another request may
        // grow the vector and move its elements, so nothing reads `request` after that.
        const Request& request = requests.emplace_back(Record(received));
        // Searched from the back so that a later rule overrides an earlier one, even one with a
        // longer prefix.
        const auto rule = std::find_if(rules.rbegin(), rules.rend(), [&](const auto& candidate) {
            return request.path.starts_with(candidate.first);
        });
        const Reply reply = rule == rules.rend() ? Reply{.status = 404} : rule->second(request);
        // Waiting releases the mutex, so other requests are still served. Once woken, a hanging
        // reply goes through `Send` as a broken one, since its manner is not `Answer`.
        if (reply.manner == Reply::Manner::Hang)
            stopped.wait(lock, [this] { return stopping; });
        Send(reply, response);
    }

    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<std::pair<std::string, Handler>> rules;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : running(std::make_unique<Running>()) {
    const bool plain = security == Security::Plain;
    running->server = plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *running->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        running->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve);
    // A connection left open would hold up the destructor.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);

    const int port = server.bind_to_any_port(Host);
    if (port < 0)
        throw std::runtime_error("Cannot listen on the loopback address");
    running->url = std::string(plain ? "http://" : "https://") + Host + ":" + std::to_string(port);
    running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so a handler cannot miss the change between its check and its
        // sleep.
        const std::lock_guard lock(running->mutex);
        running->stopping = true;
    }
    running->stopped.notify_all();
    // Comes after the wake-up, because the listener's thread ends only when its handlers have
    // returned, and `join` waits for that thread.
    running->server->stop();
    running->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return running->url + path;
}

void LoopbackServer::On(const std::string& prefix, Reply reply) {
    OnRequest(prefix, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::OnRequest(const std::string& prefix, Handler handler) {
    const std::lock_guard lock(running->mutex);
    running->rules.emplace_back(prefix, std::move(handler));
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& prefix) const {
    const std::lock_guard lock(running->mutex);
    std::vector<Request> matching = running->requests;
    std::erase_if(matching, [&](const Request& request) { return !request.path.starts_with(prefix); });
    return matching;
}

} // namespace Testing
