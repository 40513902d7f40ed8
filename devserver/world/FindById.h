#pragma once

#include <QString>

#include <algorithm>

namespace devserver {

/// The item with this id, or null.
auto* FindById(auto& items, const QString& id) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace devserver
