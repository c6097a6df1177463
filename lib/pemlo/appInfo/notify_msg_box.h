#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace lib::pemlo {

/// A notice the service sent: a message and a link, shown as an alert in
/// the player's language. Made by AppInfo from the service's answer.
class NotifyMsgBox {
public:
    /// A notice from the answer's values: the id must be a number, the
    /// message and the link texts; otherwise the argument line is printed
    /// and nothing is made.
    static std::shared_ptr<NotifyMsgBox> create(const nlohmann::json& msgID, const nlohmann::json& message,
                                                const nlohmann::json& msgURL);

    std::int64_t msgID() const { return msgID_; }
    const std::string& message() const { return message_; }
    const std::string& msgURL() const { return msgURL_; }

    /// Shows the notice, unless its id is 0. The second button tells the
    /// service and opens the link (web links only) without waiting.
    void show() const;

private:
    NotifyMsgBox(std::int64_t msgID, std::string message, std::string msgURL)
        : msgID_(msgID), message_(std::move(message)), msgURL_(std::move(msgURL)) {}

    std::int64_t msgID_;
    std::string message_;
    std::string msgURL_;
};

}  // namespace lib::pemlo
