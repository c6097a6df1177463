#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "lib/pemlo/net/service_platform.h"

namespace lib::pemlo {

class NotifyMsgBox;
class RateMsgBox;

/// The service client as the screens see it: the installation, the app, the
/// device and the player's language, and what the background update brought.
/// A static class: never made. Completions and alert answers that arrive
/// after unload() do nothing.
class AppInfo {
public:
    AppInfo() = delete;

    static constexpr const char* RATED_NO = "no";
    static constexpr const char* RATED_YES = "yes";
    static constexpr const char* RATED_IGNORED = "ignored";
    static constexpr const char* MARKET_GOOGLE_PLAY = "googlePlay";
    static constexpr const char* MARKET_AMAZON = "amazon";
    static constexpr const char* MARKET_APPSTORE = "appStore";
    static constexpr const char* MARKET_HAMI = "hami";
    static constexpr const char* MARKET_NABI = "nabi";
    static constexpr const char* MARKET_BESTA = "besta";
    static constexpr const char* MARKET_SAMSUNG = "samsung";
    static constexpr const char* LANG_ZH_TW = "zh-Hant";
    static constexpr const char* LANG_ZH_CN = "zh-Hans";
    static constexpr const char* LANG_EN = "en";
    static constexpr const char* LANG_JA = "ja";
    static constexpr const char* LANG_ES = "es";
    static constexpr const char* OS_ANDROID = "Android";
    static constexpr const char* OS_IPHONE = "iPhone OS";
    static constexpr const char* OS_SIMULATOR = "simulator";

    /// Receives whether an update (or a probe) succeeded.
    using Completion = std::function<void(bool succeeded)>;
    /// Receives the key hash, or nothing when it could not be made.
    using HashCompletion = std::function<void(std::optional<std::string> digest)>;

    /// Loads at start-up, after SettingFile and PemloCGIRequest: prints the
    /// settings' load state, fills missing settings with the first-run
    /// defaults, detects the language, reads the device id and counts this
    /// launch. The platform must outlive unload().
    static void load(const ServicePlatform& platform);
    /// Forgets everything of the run; pending answers are dropped.
    static void unload();

    // Kept in the settings file. A null value is ignored; one that breaks
    // the property's rule prints its error line and is not stored.

    /// The installation's number on the service, -1 until it assigns one.
    static std::int64_t q();
    static void setQ(const nlohmann::json& value);
    /// The user id the service assigned, -1 until then.
    static std::int64_t uid();
    static void setUid(const nlohmann::json& value);
    /// How many times the app was started, this start included.
    static std::int64_t launchTimes();
    static void setLaunchTimes(const nlohmann::json& value);
    static bool registered();
    static void setRegistered(const nlohmann::json& value);
    /// The rating box's answer: RATED_NO, RATED_YES or RATED_IGNORED.
    static std::string rated();
    static void setRated(const nlohmann::json& value);

    // Of this run. Those marked "after initInfo" print an error line when
    // read before it and still return what they hold.

    static std::int64_t appID();    ///< after initInfo
    static std::string market();    ///< after initInfo
    static std::string language();  ///< after initInfo
    static std::string deviceID();
    /// The platform's name, read on every call ("Android", "iPhone OS", ...).
    static std::string os();
    static std::optional<std::string> ratingURL();        ///< after initInfo
    static nlohmann::json moreAppsList();                 ///< after initInfo; null when none came
    static nlohmann::json recommendApp();                 ///< after initInfo; null when none came
    static std::shared_ptr<NotifyMsgBox> notifyMsgBox();  ///< after initInfo; null when no notice came
    static std::shared_ptr<RateMsgBox> rateMsgBox();      ///< after initInfo; null before a successful update
    static bool infoInitialized();
    /// Whether the last update succeeded; false before any.
    static bool updated();
    /// The visible screen in device pixels, read on every call.
    static double devicePixelWidth();
    static double devicePixelHeight();

    /// Keeps the app id and market and starts the background update; the
    /// completion, when given, later receives its outcome.
    static void initInfo(std::int64_t appID, const std::string& market, Completion completion = {});
    /// Starts another update; refused with an error line before initInfo
    /// or without a completion.
    static void reupdateFromServer(Completion completion);
    /// Probes the configured public address: true for an answer with status
    /// 200. Refused with an error line without a completion.
    static void getNetAvailable(Completion completion);
    /// Asks the service for this installation's hash seed and hands on the
    /// HMAC-SHA256 (hex) of seed + uid under the configured key. Refused
    /// with an error line without a completion.
    static void getNewKeyHash(HashCompletion completion);
    /// Sets the language to `code`, or detects it again without one.
    static void languageTest(std::optional<std::string> code = std::nullopt);

    /// Opens `url` in the system's browser when it is an http or https
    /// link; anything else is refused with a printed line. For the boxes.
    /// `onOpened` runs once the link is really opened (after the grown-ups'
    /// check, when there is one).
    static bool openWebLink(const std::string& url, std::function<void()> onOpened = {});
    /// The bound platform's alerts; null before load(). For the boxes.
    static engine::Alerts* alerts();
};

}  // namespace lib::pemlo
