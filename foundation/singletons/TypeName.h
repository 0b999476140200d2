#pragma once

#include <string>
#include <typeinfo>

// The simple and full names of a type, as the singleton bases name the objects they make. The full name
// writes namespaces with points ("brm.ads.InternalAdManager").
class TypeName {
public:
    template <class T>
    static std::string Full() {
        return WithPoints(Demangle(typeid(T).name()));
    }
    template <class T>
    static std::string Simple() {
        return StripNamespaces(Full<T>());
    }

    static std::string Demangle(const char* mangled);
    static std::string StripNamespaces(const std::string& name);
    static std::string WithPoints(const std::string& name);
};
