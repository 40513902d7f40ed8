#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <typeinfo>

class IService {
public:
    IService() = default;
    virtual ~IService() = default;
    Q_DISABLE_COPY_MOVE(IService)
};

/// A type to register a service under. A service that fills several interfaces holds an IService in each.
template <class T>
concept ServiceType = std::is_base_of_v<IService, T>;

/// Owns the long-lived services, each under exactly the types that it was registered as.
class ServiceLocator {
public:
    /// Registers a service under T and under each of `Also`, further interfaces of T that the same object fills. A
    /// later registration under any of these types replaces it under all of them.
    template <ServiceType T, ServiceType... Also>
        requires(std::is_base_of_v<Also, T> && ...)
    static void Register(std::unique_ptr<T> service) {
        T* const object = service.get();
        Store(std::shared_ptr<void>(std::move(service)),
              {{typeid(T), object}, {typeid(Also), static_cast<Also*>(object)}...});
    }

    /// A missing service is a programming error: it is logged and thrown as std::logic_error.
    template <ServiceType T>
    static T& Find() {
        return *static_cast<T*>(Require(typeid(T)));
    }

    /// For a service that may be absent.
    template <ServiceType T>
    static T* TryFind() {
        return static_cast<T*>(Lookup(typeid(T)));
    }

    template <ServiceType T>
    static bool IsRegistered() {
        return TryFind<T>() != nullptr;
    }

    /// Removes the service under all of its types.
    template <ServiceType T>
    static void Remove() {
        Erase(typeid(T));
    }

    /// Destroys the newest first, as a service may use those that came before it.
    static void Clear();

private:
    /// The service as seen through one of its types.
    struct View {
        const std::type_info& type;
        void* service;
    };

    /// Under the first view's type, and the others'.
    static void Store(std::shared_ptr<void> service, std::initializer_list<View> views);
    static void* Lookup(const std::type_info& type);
    static void* Require(const std::type_info& type);
    static void Erase(const std::type_info& type);
};
