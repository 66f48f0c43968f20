// Readable type names for log messages ("brevok::Gameplays::Foo"). Any thread.
#pragma once

#include <string>
#include <typeinfo>

namespace app::detail {

// The demangled name with its namespaces.
std::string FullTypeName(const std::type_info& type);

}  // namespace app::detail
