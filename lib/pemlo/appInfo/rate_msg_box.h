#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace lib::pemlo {

/// Asks the player for a rating and keeps the answer in AppInfo's `rated`.
/// Made by AppInfo at every successful update; no data of its own.
class RateMsgBox {
public:
    /// A rating box; prints an error line (and still makes it) when AppInfo
    /// was not initialised.
    static std::shared_ptr<RateMsgBox> create();

    /// Whether the box is due: always when forced, otherwise while `rated`
    /// is "no" on launches that are multiples of `period` (3 by default).
    /// A due box shows its alert when the rating URL is known.
    bool show(std::optional<bool> force = std::nullopt, std::optional<std::int64_t> period = std::nullopt) const;

private:
    RateMsgBox() = default;
};

}  // namespace lib::pemlo
