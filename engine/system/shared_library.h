#pragma once

#include <string>

namespace engine {

/// A shared library opened by name while the game runs, for what the first
/// frame does not need: loading it (and the libraries it brings along) at
/// start would only delay that frame. It stays loaded for the rest of the run.
class SharedLibrary {
public:
    /// Opens `soname` (such as "libcurl.so.4"); on failure error() says why.
    explicit SharedLibrary(const char* soname);

    bool isOpen() const { return handle_ != nullptr; }
    /// Why the library or the last function asked for is missing, or empty.
    const std::string& error() const { return error_; }

    /// Sets `function` to the library's function `name`; false, with
    /// error() saying so, when the library has none by that name.
    template <typename Function>
    bool find(const char* name, Function& function) {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
