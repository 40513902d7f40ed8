/*
 * Calls the slots' factories in order, with null where none was added.
 */
#include "ui/menu/MenuPages.h"

std::vector<std::unique_ptr<Page>> MenuPages::Create() const {
    std::vector<std::unique_ptr<Page>> pages;
    for (const auto& create : _factories) {
        pages.push_back(create ? create() : nullptr);
    }
    return pages;
}
