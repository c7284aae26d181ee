/*
 * Wraps typed pointers to members and functions in callables that take and return std::any, and
 * keeps them in maps by name. The Add methods capture the pointer in a lambda, which casts the
 * instance, arguments or value back to their real types when it runs. ReflectionTools, as a
 * friend, looks the callables up, so members must be added before they are used. Adding a name
 * again replaces the earlier entry, so overloads need different names.
 */
#pragma once

#include "Platform/Runtime/Format.h"

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Utility {

/// The members of a class that ReflectionTools can reach by name. An instance is passed as a pointer to that class,
/// and a value must have exactly the declared type, or std::bad_any_cast is thrown.
class ReflectedType {
public:
    using Arguments = std::vector<std::any>;

    ReflectedType(std::string name, std::string fullName) : name(std::move(name)), fullName(std::move(fullName)) {}

    // T is the class that declares the method. For an inherited one, &Derived::Method has the base
    // as T, and the instance must then be passed as a base pointer, since std::any_cast does not
    // convert between pointer types.
    template <class T, class M>
        requires std::is_function_v<M>
    ReflectedType& AddMethod(const std::string& key, M T::* method) {
        methods[key] = [method](const std::any& instance, const Arguments& arguments) {
            return Call(std::bind_front(method, std::any_cast<T*>(instance)), ParametersOf(method), arguments);
        };
        return *this;
    }

    template <class R, class... P>
    ReflectedType& AddStaticMethod(const std::string& key, R (*function)(P...)) {
        staticMethods[key] = [function](const Arguments& arguments) {
            return Call(function, Parameters<P...>(), arguments);
        };
        return *this;
    }

    /// The field's type must be one that Platform::Format() can print.
    template <class T, class V>
    ReflectedType& AddField(const std::string& key, V T::* member) {
        // The getter copies the field into the std::any, so changing the result leaves the object
        // as it was.
        fields[key] = {
            .get = [member](const std::any& instance) { return std::any(std::any_cast<T*>(instance)->*member); },
            .set = [member](const std::any& instance,
                            const std::any& value) { std::any_cast<T*>(instance)->*member = std::any_cast<V>(value); },
            .print = [](const std::any& value) { return Platform::Format("{0}", std::any_cast<V>(value)); },
        };
        return *this;
    }

    ReflectedType& AddStaticProperty(const std::string& key, std::function<std::any()> getter) {
        staticProperties[key] = std::move(getter);
        return *this;
    }

private:
    friend struct ReflectionTools;

    struct Field {
        std::function<std::any(const std::any& instance)> get;
        std::function<void(const std::any& instance, const std::any& value)> set;
        std::function<std::string(const std::any& value)> print;
    };

    template <class... P>
    struct Parameters {};

    // Called only for its return type, which carries the parameter list to Call. Const methods
    // have another pointer type and need the overload below.
    template <class T, class R, class... P>
    static Parameters<P...> ParametersOf(R (T::*)(P...)) {
        return {};
    }

    template <class T, class R, class... P>
    static Parameters<P...> ParametersOf(R (T::*)(P...) const) {
        return {};
    }

    template <class F, class... P>
    static std::any Call(F function, Parameters<P...>, const Arguments& arguments) {
        // The count must be checked first, because indexing the vector below has no bounds check.
        if (arguments.size() != sizeof...(P))
            throw std::invalid_argument(Platform::Format("The method takes {0} arguments", sizeof...(P)));
        // The indices pair each parameter with its argument: for (int, std::string), arguments[0]
        // is cast to int and arguments[1] to std::string. A void function gives an empty std::any.
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> std::any {
            if constexpr (std::is_void_v<std::invoke_result_t<F, P...>>) {
                function(std::any_cast<P>(arguments[I])...);
                return {};
            } else {
                return function(std::any_cast<P>(arguments[I])...);
            }
        }(std::index_sequence_for<P...>());
    }

    std::string name;
    std::string fullName;
    std::map<std::string, std::function<std::any(const std::any& instance, const Arguments&)>> methods;
    std::map<std::string, std::function<std::any(const Arguments&)>> staticMethods;
    std::map<std::string, Field> fields;
    std::map<std::string, std::function<std::any()>> staticProperties;
};

} // namespace Utility
