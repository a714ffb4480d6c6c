// The advertising service (the phone store's adverts) as the game asks it things. This build has none: the
// service in place by default is absent; no placement is ever ready, and every request is logged. Tests and
// a phone back end install a service of their own.
//
// A shown placement answers through asynchronous Ads events for every instance that handles asynchronous
// events, with "type" one of
//   "ready"     a placement can be shown ("placement"),
//   "started"   the video began ("placement"),
//   "finished"  the video ended, watched or skipped ("placement", "state": how it ended),
//   "error"     it could not be shown ("error": the kind of error, "message": the service's text).
#pragma once
#include <string>

namespace eng {

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;
    virtual bool ready(const std::string& placement);
    virtual void show(const std::string& placement);
};

AdvertisingService& advertising_service();
// Installs a service (null puts the absent one back). The caller keeps ownership.
void set_advertising_service(AdvertisingService* s);

}  // namespace eng
