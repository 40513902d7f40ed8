#pragma once

#include <QString>

#include <typeinfo>

/// The name of a type as written in the source, namespace included.
QString FullTypeName(const std::type_info& type);

/// The name of a type without its namespace.
QString ShortTypeName(const std::type_info& type);
