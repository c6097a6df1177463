/*
 * Turns the values of a service notice into a checked box and shows it as a two-button alert.
 * create() refuses missing or wrongly typed values, so a box that exists holds a usable id and two
 * texts. The alert's answer handler works from copies of the id and link; it opens the link first
 * and reports the click to the service from the opening callback.
 */
#include "lib/pemlo/appInfo/notify_msg_box.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"
#include "lib/tools/class_lines.h"
#include "lib/tools/json_mngr.h"
#include "lib/tools/whole_number.h"

namespace lib::pemlo {

namespace {

struct NoticeTexts {
    const char* title;
    const char* no;
    const char* more;
};

// Languages other than the two Chinese ones get the English texts.
NoticeTexts noticeTexts(const std::string& language) {
    if (language == AppInfo::LANG_ZH_TW) return {"系統通知", "不用，謝謝", "告訴我去哪找"};
    if (language == AppInfo::LANG_ZH_CN) return {"系统通知", "不用，谢谢", "告诉我去哪找"};
    return {"System Message", "No, Thanks.", "Tell me more..."};
}

void reportClick(const engine::HttpResponse& response) {
    if (response.isError) {
        engine::log::print("WARNING: NotifyMsgBox sending notify-message-clicked Request faild. Network Error.");
    } else {
        engine::log::print("(INFORM): NotifyMsgBox sending notify-message-clicked Request success. RESPONSE: " +
                           response.body);
    }
}

}  // namespace

std::shared_ptr<NotifyMsgBox> NotifyMsgBox::create(const nlohmann::json& msgID, const nlohmann::json& message,
                                                   const nlohmann::json& msgURL) {
    static const std::string who = lines::classText("NotifyMsgBox", "NotifyMsgBox");
    // The AppInfo class is the first argument of the box's maker.
    const int given = !msgURL.is_null() ? 4 : !message.is_null() ? 3 : !msgID.is_null() ? 2 : 1;
    // The count goes by the last value that is not null. With an id and a link but no message it
    // is 4, so the gap passes here and is caught by the type check below.
    if (given < 4) {
        lines::argumentCount("new", 4, given, who);
        return nullptr;
    }
    const struct {
        const nlohmann::json& value;
        bool valid;
        const char* type;
    } checks[] = {
        {msgID, msgID.is_number() && std::fabs(msgID.get<double>()) <= double(lib::MAX_EXACT_WHOLE), "number"},
        {message, message.is_string(), "string"},
        {msgURL, msgURL.is_string(), "string"}};
    // Only the first bad value is reported. Positions start at 2 because the class itself is
    // argument 1, so a bad message is argument 3.
    for (int i = 0; i < 3; ++i) {
        if (!checks[i].valid) {
            lines::badArgument(i + 2, "new", checks[i].type, JsonMngr::typeName(checks[i].value), who);
            return nullptr;
        }
    }
    // The fallback is computed even when the id is exact, so the range check above has to come
    // first.
    const std::int64_t id = lib::exactWholeNumber(msgID).value_or(lib::toWholeNumber(msgID.get<double>()));
    return std::shared_ptr<NotifyMsgBox>(new NotifyMsgBox(id, message.get<std::string>(), msgURL.get<std::string>()));
}

void NotifyMsgBox::show() const {
    engine::Alerts* alerts = AppInfo::alerts();
    if (msgID_ == 0 || !alerts) return;
    const NoticeTexts texts = noticeTexts(AppInfo::language());
    // The answer may come after this box is replaced: it carries its own copy.
    alerts->show(texts.title, message_, {texts.no, texts.more}, [id = msgID_, url = msgURL_](int button) {
        // Buttons count from 1 in the order given, so 2 is `more`. Null alerts mean the client was
        // unloaded while the notice was open.
        if (button != 2 || !AppInfo::alerts()) return;
        // The click counts only once the link really opens, past the grown-ups' check.
        AppInfo::openWebLink(url, [id] { PemloCGIRequest::notifyMsgClickedRequest(AppInfo::q(), id, reportClick); });
    });
}

}  // namespace lib::pemlo
