#pragma once

#include "lib/pemlo/net/service_platform.h"
#include "lib/pemlo/net/service_settings.h"

namespace lib::pemlo {

/// Loads the service client in start-up order: the settings file, the
/// requests (with `settings`), then AppInfo (which counts this launch). The
/// platform must outlive unloadServiceClient() or the end of the run.
void loadServiceClient(const ServicePlatform& platform, const ServiceSettings& settings);

/// Unloads all of it: nothing that was pending reaches it any more.
void unloadServiceClient();

}  // namespace lib::pemlo
