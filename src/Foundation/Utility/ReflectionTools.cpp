/*
 * Keeps a program-wide table of registered classes and uses their members by name. A caller first
 * registers a class and adds its members, later fetches it with TryToGetType, and passes it to the
 * other methods. These find the member in the matching map of the ReflectedType and run the
 * callable stored there, which does the casting.
 */
#include "Foundation/Utility/ReflectionTools.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Strings.h"

namespace Utility {

using Logs::DebugLog;

namespace {

struct TypeRegistry {
    std::map<std::string, ReflectedType> types;
};

// The pointer leads into the map itself, so nothing is copied, and it is null when the name is
// absent.
template <class T>
const T* FindNamed(const std::map<std::string, T>& table, const std::string& name) {
    const auto entry = table.find(name);
    return entry == table.end() ? nullptr : &entry->second;
}

[[noreturn]] void ThrowMissingMember(std::string_view kind, const std::string& member, const std::string& type) {
    throw std::invalid_argument("ReflectionTools: Cannot get " + std::string(kind) + " \"" + member + "\" of Type \"" +
                                type + "\"");
}

} // namespace

// Registering a class again returns the existing entry with its members, since try_emplace leaves
// a present key alone. The reference stays valid as more classes are added, because std::map does
// not move its elements.
ReflectedType& ReflectionTools::Register(const std::type_info& type) {
    const std::string fullName = Platform::TypeName(type);
    return Platform::Global<TypeRegistry>()
        .types.try_emplace(fullName, Platform::ShortTypeName(type), fullName)
        .first->second;
}

const ReflectedType& ReflectionTools::TryToGetType(const std::string& typeName) {
    const ReflectedType* type = FindNamed(Platform::Global<TypeRegistry>().types, typeName);
    if (!type)
        throw std::invalid_argument("ReflectionTools: Cannot get Type \"" + typeName + "\"");
    return *type;
}

// An empty result can mean a void method as well as an unknown name. The call is logged before the
// lookup, so the log also shows names that were not found.
std::any ReflectionTools::InvokeMethod(const ReflectedType& type, const std::any& instance, const std::string& method,
                                       const Arguments& arguments) {
    DebugLog::Log("ReflectionTools: Call method: " + type.name + "." + method);
    const auto* call = FindNamed(type.methods, method);
    return call ? (*call)(instance, arguments) : std::any();
}

std::any ReflectionTools::InvokeStaticMethod(const ReflectedType& type, const std::string& method,
                                             const Arguments& arguments) {
    DebugLog::Log("ReflectionTools: Call static method: " + type.name + "." + method);
    const auto* call = FindNamed(type.staticMethods, method);
    return call ? (*call)(arguments) : std::any();
}

std::any ReflectionTools::GetFieldValue(const ReflectedType& type, const std::any& instance, const std::string& field) {
    const ReflectedType::Field* member = FindNamed(type.fields, field);
    if (!member)
        ThrowMissingMember("FieldInfo", field, type.fullName);
    // Reading comes before logging, so an instance of the wrong pointer type throws without
    // leaving a log line.
    std::any value = member->get(instance);
    DebugLog::LogFormat("ReflectionTools.GetFieldValue: {0}.{1} = {2}", type.name, field, member->print(value));
    return value;
}

void ReflectionTools::SetFieldValue(const ReflectedType& type, const std::any& instance, const std::string& field,
                                    const std::any& value) {
    const ReflectedType::Field* member = FindNamed(type.fields, field);
    // Only a field knows how to print its values.
    const std::string text = member ? member->print(value) : Platform::TypeName(value.type());
    DebugLog::LogFormat("ReflectionTools.SetFieldValue: {0}.{1} = {2}", type.name, field, text);
    if (!member)
        ThrowMissingMember("FieldInfo", field, type.fullName);
    // For a known field, print has already cast the value to the field's type, so a value of the
    // wrong type throws before anything is logged or written.
    member->set(instance, value);
}

std::any ReflectionTools::GetStaticPropertyValue(const ReflectedType& type, const std::string& property) {
    const auto* getter = FindNamed(type.staticProperties, property);
    if (!getter)
        ThrowMissingMember("PropertyInfo", property, type.fullName);
    return (*getter)();
}

} // namespace Utility
