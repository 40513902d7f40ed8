#include "devserver/world/StateFile.h"

#include "devserver/http/Wire.h"
#include "devserver/world/World.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <stdexcept>

namespace devserver {
namespace {

template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = std::ranges::range<T>;

template <class T>
QJsonValue Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return int(value);
    } else if constexpr (std::is_same_v<T, quint32>) {
        return qint64(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return WireTime(value);
    } else if constexpr (Optional<T>) {
        return value ? Write(*value) : QJsonValue();
    } else if constexpr (Map<T>) {
        QJsonObject object;
        for (const auto& [key, item] : value.asKeyValueRange()) {
            object.insert(key, Write(item));
        }
        return object;
    } else if constexpr (List<T>) {
        return ArrayOf(value, Write<typename T::value_type>);
    } else {
        QJsonObject object;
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
        Read(json, value.emplace());
    } else if constexpr (Map<T>) {
        for (const QString& key : json.toObject().keys()) {
            Read(json[key], value[key]);
        }
    } else if constexpr (List<T>) {
        for (const QJsonValue item : json.toArray()) {
            Read(item, value.emplace_back());
        }
    } else {
        auto field = [&](const char* name, auto& member) { Read(json[QLatin1String(name)], member); };
        T::Fields(field, value);
    }
}

} // namespace

World StateFile::Load(World world) const {
    if (QFile file(_path); file.exists()) {
        const auto document = file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
        if (!document[u"coaches"].isArray()) {
            throw std::runtime_error(u"%1 is not a readable state file"_s.arg(_path).toStdString());
        }
        Read(document.object(), world);
    }
    return world;
}

bool StateFile::Save(const World& world) {
    if (_path.isEmpty()) {
        return true;
    }
    const QByteArray text = QJsonDocument(Write(world).toObject()).toJson(QJsonDocument::Compact);
    if (text == _saved) {
        return true;
    }
    QSaveFile file(_path);
    const bool written = QDir().mkpath(QFileInfo(_path).path()) && file.open(QFile::WriteOnly) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(text) == text.size() &&
                         file.flush() && file.commit();
    if (written) {
        _saved = text;
    }
    return written;
}

} // namespace devserver
