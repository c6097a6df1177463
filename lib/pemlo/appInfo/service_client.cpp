/*
 * Starts and stops the service client's three static classes together, unloading in reverse order
 * so that AppInfo goes before the requests and settings it uses.
 */
#include "lib/pemlo/appInfo/service_client.h"

#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/setting_file.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"

namespace lib::pemlo {

void loadServiceClient(const ServicePlatform& platform, const ServiceSettings& settings) {
    SettingFile::load(platform);
    PemloCGIRequest::load(platform, settings);
    AppInfo::load(platform);
}

void unloadServiceClient() {
    AppInfo::unload();
    PemloCGIRequest::unload();
    SettingFile::unload();
}

}  // namespace lib::pemlo
