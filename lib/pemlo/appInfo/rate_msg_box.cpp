/*
 * Decides whether to ask the player for a rating and stores the answer. show() weighs the stored
 * answer against the launch count and puts up a three-button alert; onAnswer() then writes the
 * choice back through AppInfo, which settles whether later launches ask again. The box holds no
 * data, so replacing it at an update loses nothing.
 */
#include "lib/pemlo/appInfo/rate_msg_box.h"

#include <string>

#include "engine/core/log.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace lib::pemlo {

namespace {

constexpr std::int64_t DEFAULT_PERIOD = 3;
constexpr const char* TITLE = "PEMLO Company";

struct RatingTexts {
    const char* goodRating;  // on "iPhone OS"
    const char* fiveStars;   // on every other system
    const char* no;
    const char* never;
    const char* yes;
};

RatingTexts ratingTexts(const std::string& language) {
    if (language == AppInfo::LANG_ZH_TW)
        return {"你願意給我們一個好評嗎？", "你願意給我們一個五顆星好評嗎？", "不用，謝謝", "永不再提示",
                "告訴我去哪評"};
    if (language == AppInfo::LANG_ZH_CN)
        return {"你愿意给我们一个好评吗？", "你愿意给我们一个五颗星好评吗？", "不用，谢谢", "永不再提示",
                "告诉我去哪评"};
    return {"Would you please give us a good rating?", "Would you please give us a five star rating?", "No, Thanks.",
            "Don't remind me again.", "Yes, Show me."};
}

// The numbers follow the order in which show() passes the buttons. Only "no" leaves the box coming
// back on later launches, because show() asks unforced only while that value is stored.
void onAnswer(int button) {
    if (!AppInfo::alerts()) return;  // the service client is gone
    if (button == 1) {
        AppInfo::setRated(AppInfo::RATED_NO);
    } else if (button == 2) {
        AppInfo::setRated(AppInfo::RATED_IGNORED);
    } else if (button == 3) {
        // The link is read again here, since an update may have changed or cleared it while the
        // alert was open.
        if (const std::optional<std::string> url = AppInfo::ratingURL()) AppInfo::openWebLink(*url);
        AppInfo::setRated(AppInfo::RATED_YES);
    }
}

}  // namespace

std::shared_ptr<RateMsgBox> RateMsgBox::create() {
    if (!AppInfo::infoInitialized())
        engine::log::print(
            "ERROR: Initializing object 'RateMsgBox' faild. Class 'AppInfo' should be initialized first.");
    return std::shared_ptr<RateMsgBox>(new RateMsgBox());
}

bool RateMsgBox::show(std::optional<bool> force, std::optional<std::int64_t> period) const {
    const std::int64_t every = period.value_or(DEFAULT_PERIOD);
    bool due = force.value_or(false);
    // A period below 1 has no multiples among the launches.
    if (!due && AppInfo::rated() == AppInfo::RATED_NO) due = every >= 1 && AppInfo::launchTimes() % every == 0;
    engine::Alerts* alerts = AppInfo::alerts();
    if (due && alerts && AppInfo::ratingURL()) {
        engine::log::print("showMsg");
        const RatingTexts texts = ratingTexts(AppInfo::language());
        alerts->show(TITLE, AppInfo::os() == AppInfo::OS_IPHONE ? texts.goodRating : texts.fiveStars,
                     {texts.no, texts.never, texts.yes}, onAnswer);
    }
    // Tells that the box was due, not that an alert appeared: without a rating link it is still
    // true.
    return due;
}

}  // namespace lib::pemlo
