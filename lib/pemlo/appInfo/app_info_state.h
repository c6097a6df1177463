#pragma once

// AppInfo's run state, shared by its two source files only.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "lib/pemlo/net/service_platform.h"

namespace lib::pemlo {

class NotifyMsgBox;
class RateMsgBox;

namespace app_info_detail {

struct RunState {
    ServicePlatform platform;
    std::string language;
    std::string deviceID;
    std::int64_t appID = 0;
    std::string market;
    std::optional<std::string> ratingURL;
    nlohmann::json moreAppsList;
    nlohmann::json recommendApp;
    std::shared_ptr<NotifyMsgBox> notifyMsgBox;
    std::shared_ptr<RateMsgBox> rateMsgBox;
    bool infoInitialized = false;
    bool updated = false;
};

/// The state of the current load; null before load and after unload.
extern std::unique_ptr<RunState> run;
/// Bumped by every load and unload, so answers of an earlier one are dropped.
extern std::uint64_t generation;

}  // namespace app_info_detail
}  // namespace lib::pemlo
