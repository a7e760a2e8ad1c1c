/*
 * Reads the application's identifiers and links from the settings, looking each one up by its key
 * at every call. Only the store page link is put together from two settings.
 */
#include "city/economy/MTRGameConstants.h"

#include "engine/base/Settings.h"

namespace MTR::MTRGameConstants {

std::string AppIdentifier() {
    return Settings::GetString("appIdentifier");
}

std::string XSellAppId() {
    return Settings::GetString("crossSellAppId");
}

std::string UpdateUrl() {
    // Nothing is put between the two parts, so the prefix setting has to end with whatever
    // separator the link needs.
    return Settings::GetString("links.storePagePrefix") + AppIdentifier();
}

std::string FacebookUrl() {
    return Settings::GetString("links.facebook");
}

std::string TwitterUrl() {
    return Settings::GetString("links.twitter");
}

std::string WallOfFameUrl() {
    return Settings::GetString("links.wallOfFame");
}

std::string TermsOfServiceUrl() {
    return Settings::GetString("links.termsOfService");
}

std::string PrivacyPolicyUrl() {
    return Settings::GetString("links.privacyPolicy");
}

std::string MakerWebsiteUrl() {
    return Settings::GetString("links.makerWebsite");
}

std::string MakerSocialUrl() {
    return Settings::GetString("links.makerSocial");
}

DateTime UnixOriginTimestamp() {
    return DateTime::UnixEpoch();
}

} // namespace MTR::MTRGameConstants
