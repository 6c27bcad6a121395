/*
 * Demangles a type name, keeping the input text on failure and dropping one leading kr:: prefix.
 */
#include "platform/core/EngineError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kr {

std::string readableTypeName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so the owner must release it with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string result = (status == 0 && name) ? name.get() : mangled;
    if (result.rfind("kr::", 0) == 0) result.erase(0, 4);
    return result;
}

}  // namespace kr
