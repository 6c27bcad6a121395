#pragma once

#include <stdexcept>
#include <string>

namespace kr {

// Thrown by the engine when a behaviour step cannot go on (a missing scene
// reference, a missing component, bad content). The frame loop catches it at
// the step, logs it with the object's name, and the frame goes on.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MissingReference : public EngineError {
public:
    using EngineError::EngineError;
};

// A readable name for a C++ type, for log lines.
std::string readableTypeName(const char* mangled);

}  // namespace kr
