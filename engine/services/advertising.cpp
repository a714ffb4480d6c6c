/*
 * Default answers for advert requests: the base class methods only log, and one static instance of
 * it stands in whenever no service is installed, so the pointer behind advertising_service() is
 * never null.
 */
#include "engine/services/advertising.hpp"

#include "engine/core/log.hpp"

namespace eng {

namespace {
AdvertisingService g_absent;
AdvertisingService* g_service = &g_absent;
}  // namespace

bool AdvertisingService::ready(const std::string& placement) {
    log("advert \"{}\" is not ready; no advertising service in this build", placement);
    return false;
}
void AdvertisingService::show(const std::string& placement) {
    log("advert \"{}\" asked for; no advertising service in this build", placement);
}

AdvertisingService& advertising_service() {
    return *g_service;
}
void set_advertising_service(AdvertisingService* s) {
    g_service = s ? s : &g_absent;
}

}  // namespace eng
