#pragma once

#include <QtGlobal>

#include <vector>

/// Makes an object reachable as `T::Instance()` for as long as it lives. The newest one wins, so a test replaces a
/// clock, and a scene its predecessor's popup stack, just by creating its own.
template <class T>
class ScopedInstance {
public:
    /// Null while none exists.
    static T* Instance() { return Live().empty() ? nullptr : static_cast<T*>(Live().back()); }

    Q_DISABLE_COPY_MOVE(ScopedInstance)

protected:
    ScopedInstance() { Live().push_back(this); }
    ~ScopedInstance() { std::erase(Live(), this); }

private:
    static std::vector<ScopedInstance*>& Live() {
        static std::vector<ScopedInstance*> live;
        return live;
    }
};
