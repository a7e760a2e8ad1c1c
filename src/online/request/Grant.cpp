#include "online/request/Grant.h"

#include "engine/base/Process.h"

#include <map>

namespace Kestrel::Cloud {

std::shared_ptr<Grant> Grant::WithPassword(const std::string& endPoint, const std::string& username,
                                           const std::string& password, const std::string& scope) {
    return Send(endPoint, PasswordForm(username, password, scope));
}

std::shared_ptr<Grant> Grant::WithRefreshToken(const std::string& endPoint, const std::string& refreshToken,
                                               const std::string& scope) {
    return Send(endPoint, RefreshTokenForm(refreshToken, scope));
}

WebRequest::Form Grant::PasswordForm(const std::string& username, const std::string& password,
                                     const std::string& scope) {
    return {{"scope", scope}, {"grant_type", "password"}, {"password", password}, {"username", username}};
}

WebRequest::Form Grant::RefreshTokenForm(const std::string& refreshToken, const std::string& scope) {
    return {{"scope", scope}, {"grant_type", "refresh_token"}, {"refresh_token", refreshToken}};
}

bool Grant::IsLocked(const std::string& endPoint) {
    return !Pending(endPoint).empty();
}

const WebRequest* Grant::Answer() {
    if (!request)
        Pending(endPoint);
    return request && request->IsDone() ? request.get() : nullptr;
}

std::shared_ptr<Grant> Grant::Send(const std::string& endPoint, WebRequest::Form form) {
    for (const auto& pending : Pending(endPoint))
        if (pending->form == form)
            return pending;
    auto grant = Pending(endPoint).emplace_back(std::make_shared<Grant>(endPoint, std::move(form)));
    grant->Answer();
    return grant;
}

std::vector<std::shared_ptr<Grant>>& Grant::Pending(const std::string& endPoint) {
    auto& queue = Process::State<std::map<std::string, std::vector<std::shared_ptr<Grant>>>>()[endPoint];
    std::erase_if(queue, [](const auto& grant) { return grant->request && grant->request->IsDone(); });
    if (!queue.empty() && !queue.front()->request)
        queue.front()->request = WebRequest::PostForm(endPoint, queue.front()->form);
    return queue;
}

} // namespace Kestrel::Cloud
