#pragma once

#include <QString>

namespace devserver {

struct World;

/// Keeps the world in one JSON file. With an empty path it keeps nothing.
class StateFile {
public:
    explicit StateFile(QString path) : _path(std::move(path)) {}

    /// The kept world, read over the given new one, which stays as it is when there is no file yet or the file is of
    /// an older format. Throws std::runtime_error rather than replace a file that it can't read, or one of a newer
    /// format.
    World Load(World world) const;
    /// Replaces the file in one step, and only when the world has changed. False when it could not.
    [[nodiscard]] bool Save(const World& world);

private:
    QString _path;
    QByteArray _saved;
};

} // namespace devserver
