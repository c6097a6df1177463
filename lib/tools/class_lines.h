#pragma once

#include <string>
#include <string_view>

// The printed lines of the toolkit's class conventions, word for word, in
// one place. Every class of the service client and the widget library
// prints its argument, result, property and failure lines through these.
namespace lib::lines {

/// "[class NAME (IDENTITY)]", the text a line uses for a class.
std::string classText(std::string_view className, std::string_view identity);
/// "[object NAME (IDENTITY)]", the text a line uses for an object.
std::string objectText(std::string_view className, std::string_view identity);

/// "ERROR: Incorrect argument count to function 'OP' (expect: N, got: M) on WHO ."
void argumentCount(std::string_view operation, int expected, int got, std::string_view who);
/// "ERROR: Bad argument #N to function 'OP' (expect: TYPE, got: TYPE) on WHO ."
void badArgument(int position, std::string_view operation, std::string_view expectedType, std::string_view gotType,
                 std::string_view who);
/// "ERROR: Bad return from function 'OP' (expect: TYPE, got: TYPE)."
void badReturn(std::string_view operation, std::string_view expectedType, std::string_view gotType);
/// "WARNING: Attempt to set property 'NAME' (A constant or a read-only variable)."
void readOnlyProperty(std::string_view property);
/// "ERROR: Attempt to creat object(call method 'new()') of abstract class 'NAME'."
void abstractNew(std::string_view className);
/// "WARNING: Calling 'OP()' on WHO failed. MESSAGE" (with "ERROR: " when `asError`).
void operationFailed(std::string_view operation, std::string_view who, std::string_view message, bool asError = false);

}  // namespace lib::lines
