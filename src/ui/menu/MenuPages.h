#pragma once

#include "foundation/services/ServiceLocator.h"
#include "ui/menu/Page.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

/// The buttons of the menu's navigation bar, from left to right.
enum class MenuSlot { Shop, Market, Home, Team, Count };

/// What each feature puts into the menu. A slot that none fills stays empty.
class MenuPages final : public IService {
public:
    template <std::derived_from<Page> T>
    void Add(MenuSlot slot) {
        _factories.at(static_cast<std::size_t>(slot)) = [] { return std::make_unique<T>(); };
    }

    /// New pages in the order of the bar's buttons, null for an empty slot.
    std::vector<std::unique_ptr<Page>> Create() const;

private:
    std::array<std::function<std::unique_ptr<Page>()>, static_cast<std::size_t>(MenuSlot::Count)> _factories;
};
