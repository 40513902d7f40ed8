#pragma once

#include "platform/core/ScopedInstance.h"
#include "platform/core/Strings.h"

class SceneManager : public ScopedInstance<SceneManager> {
public:
    static inline const QString Splash = u"Splash"_s;
    static inline const QString Menu = u"Menu"_s;

    virtual ~SceneManager() = default;

    /// Replaces the current scene, with its popups, once control is back in the event loop.
    virtual void LoadScene(const QString& name) = 0;
    /// The name of the scene on show.
    virtual QString ActiveScene() const = 0;
};
