#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// A missing class, method or field, or a value of another type than the one expected.
struct JavaError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What lies beyond the bridge to the Android classes: a class with its static members, or an instance. A listener
/// proxy is one too, whose methods the game defines and the other side calls.
class JavaObject {
public:
    using Method = std::function<JavaValue(const JavaArguments&)>;

    static JavaRef Make(std::string className) { return std::make_shared<JavaObject>(std::move(className)); }
    explicit JavaObject(std::string className) : className(std::move(className)) {}

    [[nodiscard]] const std::string& ClassName() const { return className; }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... arguments) {
        [[maybe_unused]] const JavaValue result = Invoke(method, {JavaValue(arguments)...});
        if constexpr (!std::is_void_v<Result>)
            return As<Result>(result);
    }

    template <class T>
    T Get(std::string_view field) {
        return As<T>(Read(field));
    }

    /// Adds a method, or replaces the one with these parameters: `Define<JavaRef, std::string>("name", closure)`.
    /// Overloads differ in their parameter types, as they do in Java.
    template <class... Parameters, std::invocable<const Parameters&...> F>
    void Define(std::string name, F body) {
        methods[{std::move(name), {JavaValue(Parameters()).index()...}}] = [body](const JavaArguments& arguments) {
            return Apply<Parameters...>(body, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    void DefineField(std::string name, std::function<JavaValue()> read) { fields[std::move(name)] = std::move(read); }

private:
    using Signature = std::pair<std::string, std::vector<std::size_t>>;

    template <class... Parameters, class F, std::size_t... I>
    static JavaValue Apply(const F& body, const JavaArguments& arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<std::invoke_result_t<F, const Parameters&...>>)
            return body(std::get<Parameters>(arguments[I])...), JavaValue();
        else
            return body(std::get<Parameters>(arguments[I])...);
    }

    template <class T>
    T As(const JavaValue& value) const {
        if (!std::holds_alternative<T>(value))
            throw JavaError(className + " gave a value of another type");
        return std::get<T>(value);
    }

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments);
    JavaValue Read(std::string_view field);

    std::string className;
    std::map<Signature, Method> methods;
    std::map<std::string, std::function<JavaValue()>, std::less<>> fields;
};

} // namespace Platform
