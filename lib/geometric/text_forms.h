#pragma once

#include <string>

// Text forms the toolkit's classes share in their printed lines.
namespace lib::detail {

/// A number as the toolkit writes it: whole numbers without a decimal point
/// ("3"), others with up to 14 significant digits ("0.25").
std::string numberText(double value);
/// The identity an object shows in "[object NAME (IDENTITY)]": its address.
std::string identityText(const void* object);

}  // namespace lib::detail
