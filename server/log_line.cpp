#include "server/log_line.h"

#include <iostream>
#include <mutex>

namespace service {

void printLine(const std::string& line) {
    static std::mutex printing;
    std::lock_guard<std::mutex> lock(printing);
    std::cout << line << '\n' << std::flush;
}

}  // namespace service
