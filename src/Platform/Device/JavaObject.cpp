#include "Platform/Device/JavaObject.h"

#include "Platform/Device/History.h"
#include "Platform/Device/JavaBridge.h"

#include <fmt/format.h>

namespace Platform {

namespace {

std::string WithoutPackage(const std::string& className) {
    return className.substr(className.rfind('.') + 1);
}

struct JavaLiteral {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const JavaRef& object) const {
        return object ? WithoutPackage(object->ClassName()) : "null";
    }
    std::string operator()(std::integral auto number) const { return fmt::to_string(number); }
};

} // namespace

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) {
    Signature signature(method, std::vector<std::size_t>());
    std::vector<std::string> literals;
    for (const JavaValue& argument : arguments) {
        signature.second.push_back(argument.index());
        literals.push_back(std::visit(JavaLiteral(), argument));
    }
    const std::string call = fmt::format("{}.{}({})", WithoutPackage(className), method, fmt::join(literals, ", "));
    Remember(JavaBridge::Current().calls, call);

    const auto found = methods.find(signature);
    if (found == methods.end())
        throw JavaError("No such method: " + call);
    // A copy, since a method may redefine or release its object.
    return Method(found->second)(arguments);
}

JavaValue JavaObject::Read(std::string_view field) {
    const std::string name = fmt::format("{}.{}", WithoutPackage(className), field);
    Remember(JavaBridge::Current().calls, name);
    const auto found = fields.find(field);
    if (found == fields.end())
        throw JavaError("No such field: " + name);
    return found->second();
}

} // namespace Platform
