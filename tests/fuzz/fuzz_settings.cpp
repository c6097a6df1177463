// "setting.jsn" as a launch reads it: the service client loads it, counts
// the launch, reads every property and saves. Whatever the file held, the
// file left behind must be a JSON object.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "fuzz_app.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/service_client.h"
#include "lib/pemlo/appInfo/setting_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using lib::pemlo::AppInfo;
    using lib::pemlo::SettingFile;
    fruitbears::fuzz::FuzzApp& fuzz = fruitbears::fuzz::fuzzApp();
    engine::log::Capture quiet;
    engine::System& system = fuzz.app->system();
    std::filesystem::create_directories(system.documentsFolder());
    system.removeDocument(SettingFile::BROKEN_FILE_NAME);
    std::ofstream(system.documentsFolder() / SettingFile::FILE_NAME, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    fuzz.http->answer = {.isError = true};
    lib::pemlo::loadServiceClient(fruitbears::fuzz::fuzzPlatform(*fuzz.app), {.serviceHost = "svc.fuzz"});
    AppInfo::initInfo(280, AppInfo::MARKET_APPSTORE);
    (void)AppInfo::q();
    (void)AppInfo::uid();
    (void)AppInfo::launchTimes();
    (void)AppInfo::registered();
    (void)AppInfo::rated();
    fuzz.app->runFrame();  // the update fails: no network
    SettingFile::saveFileData();
    lib::pemlo::unloadServiceClient();

    const auto saved = system.readDocument(SettingFile::FILE_NAME);
    const auto decoded = nlohmann::json::parse(saved.value_or(""), nullptr, false);
    if (!decoded.is_object()) std::abort();
    return 0;
}
