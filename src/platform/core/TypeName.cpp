#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

QString FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromUtf8(name ? name.get() : type.name());
}

QString ShortTypeName(const std::type_info& type) {
    const QString name = FullTypeName(type);
    return name.sliced(name.lastIndexOf(u':') + 1);
}
