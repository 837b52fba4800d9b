#pragma once

#include <string>

class IPlugIn;

/// A module's library, loaded. It stays in the process until exit, since objects and hooks point into it.
class Module {
public:
    /// Throws `std::runtime_error`, with one line for the user, if `path` is not a module that can be loaded.
    explicit Module(const std::string& path);

    /// Never nil.
    IPlugIn* PlugIn() const { return plugIn_; }

private:
    IPlugIn* plugIn_;
};
