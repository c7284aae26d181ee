#pragma once

#include "Foundation/Utility/ReflectedType.h"

#include <typeinfo>

namespace Utility {

/// Reaches registered classes and their members by name, and logs each use. A method that does not exist gives an
/// empty value; a type, field or property that does not exist throws std::invalid_argument.
struct ReflectionTools {
    using Arguments = ReflectedType::Arguments;

    /// Makes a class known under its dotted name, such as "Content.Page". Add its members to the result.
    static ReflectedType& Register(const std::type_info& type);
    static const ReflectedType& TryToGetType(const std::string& typeName);

    static std::any InvokeMethod(const ReflectedType& type, const std::any& instance, const std::string& method,
                                 const Arguments& arguments = {});
    static std::any InvokeStaticMethod(const ReflectedType& type, const std::string& method,
                                       const Arguments& arguments);

    static std::any GetFieldValue(const ReflectedType& type, const std::any& instance, const std::string& field);
    static void SetFieldValue(const ReflectedType& type, const std::any& instance, const std::string& field,
                              const std::any& value);
    static std::any GetStaticPropertyValue(const ReflectedType& type, const std::string& property);
};

} // namespace Utility
