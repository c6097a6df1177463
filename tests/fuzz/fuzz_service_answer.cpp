// Every answer of the maker's service the game reads: the update (with both
// notice forms, the rating link and the identifiers) and the hash seed, with
// the first byte choosing the HTTP status.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/notify_msg_box.h"
#include "lib/pemlo/appInfo/service_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using lib::pemlo::AppInfo;
    if (size == 0) return 0;
    fruitbears::fuzz::FuzzApp& fuzz = fruitbears::fuzz::fuzzApp();
    engine::log::Capture quiet;
    static const bool loaded = [&] {
        lib::pemlo::loadServiceClient(fruitbears::fuzz::fuzzPlatform(*fuzz.app),
                                      {.serviceHost = "svc.fuzz", .hashKey = "fuzz-key-0123456789"});
        AppInfo::initInfo(280, AppInfo::MARKET_APPSTORE);
        return true;
    }();
    (void)loaded;
    fuzz.http->answer = {.status = data[0] % 2 ? 200 : 404, .body = fruitbears::fuzz::textOf(data + 1, size - 1)};

    AppInfo::reupdateFromServer([](bool) {});
    AppInfo::getNewKeyHash([](std::optional<std::string>) {});
    fuzz.app->runFrame();
    fuzz.app->runFrame();  // the new-installation request of a forgotten installation

    if (auto notice = AppInfo::notifyMsgBox()) (void)notice->message();
    (void)AppInfo::ratingURL();
    (void)AppInfo::moreAppsList().dump();
    (void)AppInfo::q();
    (void)AppInfo::uid();
    return 0;
}
