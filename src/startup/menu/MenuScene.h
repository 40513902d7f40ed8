#pragma once

#include "startup/Scene.h"
#include "ui/menu/MenuHeader.h"
#include "ui/menu/MenuManager.h"

class MenuScene final : public Scene {
public:
    explicit MenuScene(QQuickItem* layer);

private:
    MenuHeader _header;
    MenuManager _menu;
    std::unique_ptr<QQuickItem> _view;
};
