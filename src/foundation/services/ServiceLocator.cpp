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
    void* service;
    /// Shared by the entries of one service, one for each type that it was registered as.
    std::shared_ptr<void> owner;
};

std::vector<Entry> services;

/// Takes a service out of the registry under all of its types, so that its destructor can safely look up others.
std::shared_ptr<void> Take(std::type_index type) {
    const auto entry = std::ranges::find(services, type, &Entry::type);
    if (entry == services.end()) {
        return nullptr;
    }
    std::shared_ptr<void> owner = entry->owner;
    std::erase_if(services, [&](const Entry& other) { return other.owner == owner; });
    return owner;
}

} // namespace

void ServiceLocator::Store(std::shared_ptr<void> service, std::initializer_list<View> views) {
    const std::type_info& type = views.begin()->type;
    if (!service) {
        Log::Error(u"Null service registration attempt for %1"_s.arg(FullTypeName(type)));
        return;
    }
    for (const View& view : views) {
        if (Take(view.type)) {
            Log::Warning(u"Service %1 already registered. Overwriting..."_s.arg(FullTypeName(view.type)));
        }
    }
    for (const View& view : views) {
        services.push_back({view.type, view.service, service});
    }
    Log::Info(u"Service %1 registered successfully"_s.arg(FullTypeName(type)));
}

void* ServiceLocator::Lookup(const std::type_info& type) {
    const auto entry = std::ranges::find(services, std::type_index(type), &Entry::type);
    return entry == services.end() ? nullptr : entry->service;
}

void* ServiceLocator::Require(const std::type_info& type) {
    void* service = Lookup(type);
    if (!service) {
        Log::Error(u"Service %1 not found"_s.arg(FullTypeName(type)));
        throw std::logic_error(u"Service %1 not registered"_s.arg(FullTypeName(type)).toStdString());
    }
    return service;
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
