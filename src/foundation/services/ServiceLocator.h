#pragma once

#include <QtGlobal>

#include <concepts>
#include <memory>
#include <typeinfo>

class IService {
public:
    IService() = default;
    virtual ~IService() = default;
    Q_DISABLE_COPY_MOVE(IService)
};

/// Owns the long-lived services, each under exactly the type that it was registered as.
class ServiceLocator {
public:
    template <std::derived_from<IService> T>
    static void Register(std::unique_ptr<T> service) {
        Store(typeid(T), std::move(service));
    }

    /// A missing service is a programming error: it is logged and thrown as std::logic_error.
    template <std::derived_from<IService> T>
    static T& Find() {
        return static_cast<T&>(Require(typeid(T)));
    }

    /// For a service that may be absent.
    template <std::derived_from<IService> T>
    static T* TryFind() {
        return static_cast<T*>(Lookup(typeid(T)));
    }

    template <std::derived_from<IService> T>
    static bool IsRegistered() {
        return TryFind<T>() != nullptr;
    }

    template <std::derived_from<IService> T>
    static void Remove() {
        Erase(typeid(T));
    }

    /// Destroys the newest first, as a service may use those that came before it.
    static void Clear();

private:
    static void Store(const std::type_info& type, std::unique_ptr<IService> service);
    static IService* Lookup(const std::type_info& type);
    static IService& Require(const std::type_info& type);
    static void Erase(const std::type_info& type);
};
