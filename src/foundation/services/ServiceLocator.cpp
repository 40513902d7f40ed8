#include "foundation/services/ServiceLocator.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace {

struct Entry {
    std::type_index type;
    std::unique_ptr<IService> service;
};

std::vector<Entry> services;

/// Takes a service out of the registry, so that its destructor can safely look up others.
std::unique_ptr<IService> Take(std::type_index type) {
    const auto entry = std::ranges::find(services, type, &Entry::type);
    if (entry == services.end()) {
        return nullptr;
    }
    std::unique_ptr<IService> service = std::move(entry->service);
    services.erase(entry);
    return service;
}

} // namespace

void ServiceLocator::Store(const std::type_info& type, std::unique_ptr<IService> service) {
    if (!service) {
        Log::Error(u"Null service registration attempt for %1"_s.arg(FullTypeName(type)));
        return;
    }
    if (Take(type)) {
        Log::Warning(u"Service %1 already registered. Overwriting..."_s.arg(FullTypeName(type)));
    }
    services.push_back({type, std::move(service)});
    Log::Info(u"Service %1 registered successfully"_s.arg(FullTypeName(type)));
}

IService* ServiceLocator::Lookup(const std::type_info& type) {
    const auto entry = std::ranges::find(services, std::type_index(type), &Entry::type);
    return entry == services.end() ? nullptr : entry->service.get();
}

IService& ServiceLocator::Require(const std::type_info& type) {
    IService* service = Lookup(type);
    if (!service) {
        Log::Error(u"Service %1 not found"_s.arg(FullTypeName(type)));
        throw std::logic_error(u"Service %1 not registered"_s.arg(FullTypeName(type)).toStdString());
    }
    return *service;
}

void ServiceLocator::Erase(const std::type_info& type) {
    if (Take(type)) {
        Log::Info(u"Service %1 removed"_s.arg(FullTypeName(type)));
    }
}

void ServiceLocator::Clear() {
    while (!services.empty()) {
        Take(services.back().type);
    }
    Log::Info(u"Service Locator cleared"_s);
}
