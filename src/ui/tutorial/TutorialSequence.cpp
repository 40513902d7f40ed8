/*
 * Turns a JSON resource into a tutorial sequence. Load finds the file by its name and hands the
 * text to Parse, whose record reader fills the fields and comes back to the Read overloads here
 * for the two enumerations. A name that they don't know throws, and Load then returns none.
 */
#include "ui/tutorial/TutorialSequence.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"

#include <QDirIterator>

namespace {

template <class Enum>
Enum ReadByName(const JsonValue& json, const QStringList& names) {
    const auto name = Json::ReadOrDefault<QString>(json);
    if (!names.contains(name)) {
        throw JsonError(u"'%1' is none of %2."_s.arg(name, names.join(u", "_s)));
    }
    // The place in the list becomes the enumerator's value, so the lists below must keep the order
    // of the enumerations: "Sad" is at index 3, and AssistantMood::Sad is 3.
    return static_cast<Enum>(names.indexOf(name));
}

} // namespace

// Beside their enumerations, where the record reader looks for them.
static void Read(const JsonValue& json, StepCompletion& completion) {
    completion = ReadByName<StepCompletion>(json, {u"TapTarget"_s, u"TapAnywhere"_s, u"Custom"_s});
}

static void Read(const JsonValue& json, AssistantMood& mood) {
    mood = ReadByName<AssistantMood>(json, {u"Default"_s, u"Smile"_s, u"LittleSmile"_s, u"Sad"_s, u"Worry"_s});
}

std::optional<TutorialSequence> TutorialSequence::Load(const QString& path) {
    // Only the last part of the path counts: "Tutorial/Intro" looks for Intro.json in all
    // subfolders, and the first match is taken.
    const QString name = path.section(u'/', -1);
    QDirIterator files(u":/Kickvale"_s, {name + u".json"_s}, QDir::Files, QDirIterator::Subdirectories);
    QFile file(files.hasNext() ? files.next() : QString());
    std::optional<TutorialSequence> sequence;
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        Log::Isolate([&] {
            sequence = Parse(QString::fromUtf8(file.readAll()));
            // Fields doesn't read the name. When Parse throws, the assignment above never happens
            // and the result stays empty.
            sequence->name = name;
        });
    }
    return sequence;
}

TutorialSequence TutorialSequence::Parse(const QString& json) {
    return Json::Parse<TutorialSequence>(json);
}
