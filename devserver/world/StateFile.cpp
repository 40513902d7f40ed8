/*
 * Writes the world to a JSON file and reads it back. Write and Read choose the JSON form by the
 * type of a value and go through a struct by its static Fields function, which serves both
 * directions. Save adds a format number and leaves the file alone when the text is the one it last
 * wrote. Load checks that number before it reads anything into the world.
 */
#include "devserver/world/StateFile.h"

#include "devserver/http/Wire.h"
#include "devserver/world/World.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <ranges>
#include <stdexcept>

namespace devserver {
namespace {

const QString FormatKey = u"format"_s;

template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
// Strings and maps are ranges too, so Write and Read must test for those before they test for a
// List.
template <class T>
concept List = std::ranges::range<T>;

// A QMap is a range of its values, a std::map one of its pairs.
template <class T>
auto KeysAndValues(const T& map) {
    if constexpr (requires { map.asKeyValueRange(); }) {
        return map.asKeyValueRange();
    } else {
        return std::views::all(map);
    }
}

template <class T>
QJsonValue Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // Kept as a number, so reordering an enum's values changes what an existing file means.
        return int(value);
    } else if constexpr (std::is_same_v<T, quint32>) {
        // A quint32 fits no QJsonValue constructor without ambiguity, and qint64 holds its whole
        // range.
        return qint64(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return WireTime(value);
    } else if constexpr (Optional<T>) {
        // An empty optional becomes null, which Read skips, so it stays empty on the way back.
        return value ? Write(*value) : QJsonValue();
    } else if constexpr (Map<T>) {
        QJsonObject object;
        for (const auto& [key, item] : KeysAndValues(value)) {
            object.insert(key, Write(item));
        }
        return object;
    } else if constexpr (List<T>) {
        return ArrayOf(value, Write<typename T::value_type>);
    } else {
        QJsonObject object;
        // Fields takes self as auto&, so one function gives const members here and writable ones
        // in Read.
        auto field = [&](const char* name, const auto& member) { object.insert(QLatin1String(name), Write(member)); };
        T::Fields(field, value);
        return object;
    }
}

// A member that the file lacks keeps its default, so that a file survives the addition of a field.
template <class T>
void Read(const QJsonValue& json, T& value) {
    if (json.isUndefined() || json.isNull()) {
        return;
    }
    if constexpr (std::is_enum_v<T>) {
        value = T(json.toInt());
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString> || std::is_same_v<T, QDateTime>) {
        value = json.toVariant().value<T>();
    } else if constexpr (Optional<T>) {
        // The value is made first, so members that the file lacks have their defaults.
        Read(json, value.emplace());
    } else if constexpr (Map<T>) {
        for (const QString& key : json.toObject().keys()) {
            Read(json[key], value[key]);
        }
    } else if constexpr (List<T>) {
        for (const QJsonValue item : json.toArray()) {
            // Adds to what the list already holds, so a list must be empty beforehand to come back
            // as it was saved.
            Read(item, value.emplace_back());
        }
    } else {
        auto field = [&](const char* name, auto& member) { Read(json[QLatin1String(name)], member); };
        T::Fields(field, value);
    }
}

} // namespace

World StateFile::Load(World world) const {
    QFile file(_path);
    if (!file.exists()) {
        return world;
    }
    const auto document = file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    // A file that does not open, is not JSON or has no array of coaches stops here. Taken for a
    // new world, it would be overwritten by the next Save.
    if (!document[u"coaches"].isArray()) {
        throw std::runtime_error(u"%1 is not a readable state file"_s.arg(_path).toStdString());
    }
    // The first files had no format.
    const int format = document[FormatKey].toInt(1);
    const QString found = u"%1 holds a world of format %2"_s.arg(_path).arg(format);
    if (format > World::Format) {
        throw std::runtime_error((found + u", newer than this server's %1"_s.arg(World::Format)).toStdString());
    }
    if (format < World::Format) {
        qWarning().noquote() << found + u", which this server no longer reads: starting a fresh world"_s;
        return world;
    }
    Read(document.object(), world);
    return world;
}

bool StateFile::Save(const World& world) {
    if (_path.isEmpty()) {
        return true;
    }
    QJsonObject document = Write(world).toObject();
    document.insert(FormatKey, World::Format);
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Compact);
    // QJsonObject keeps its keys sorted, so an unchanged world gives the same text. Load does not
    // fill _saved, so the first Save writes in any case.
    if (text == _saved) {
        return true;
    }
    // QSaveFile writes to a temporary file until commit(). If a step fails, the rest are skipped
    // and the old file stays. Permissions are set before the text is written, so that it is
    // readable by the owner alone from the start.
    QSaveFile file(_path);
    const bool written = QDir().mkpath(QFileInfo(_path).path()) && file.open(QFile::WriteOnly) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(text) == text.size() &&
                         file.flush() && file.commit();
    if (written) {
        // Noted only on success, so that a failed save is tried again even if the world has not
        // changed since.
        _saved = text;
    }
    return written;
}

} // namespace devserver
