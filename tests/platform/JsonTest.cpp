/*
 * Puts texts through the JSON reader and writer and compares the values, the text written back or
 * the error thrown. Records name their members in a static Fields method, and Sample gathers
 * members of many kinds in one such list, which serves both directions. The two helpers ahead of
 * the tests measure memory through /proc, so the test that uses them needs Linux.
 */
#include "platform/json/Json.h"

#include "support/Testing.h"

#include <QFile>

namespace {

using testing::ElementsAre;

struct Club {
    QString name;

    // Both parameters are auto&, so one list can bind to a const record being written and to a
    // mutable one being read.
    static void Fields(auto& field, auto& self) { field("name", self.name); }
};

struct Sample {
    QString text;
    // A default other than zero shows whether reading left the field alone, as ReadsLeniently
    // checks.
    int count = 7;
    qint64 big = 0;
    float share = 0;
    Decimal money;
    bool flag = false;
    std::optional<QString> note;
    std::optional<Instant> at;
    std::shared_ptr<Club> club;
    QList<Club> clubs;
    QList<std::optional<int>> gaps;
    QMap<QString, int> goals;

    static void Fields(auto& field, auto& self) {
        field("text", self.text);
        field("count", self.count);
        field("big", self.big);
        field("share", self.share);
        field("money", self.money);
        field("flag", self.flag);
        field("note", self.note);
        // An unset value leaves no key at all here, while an unset note is written as null.
        field("at", self.at, Json::OmitNull);
        field("club", self.club);
        field("clubs", self.clubs);
        field("gaps", self.gaps);
        field("goals", self.goals);
    }
};

/// A figure of this process's memory, such as its peak "VmHWM", in bytes.
qint64 MemoryFigure(const QByteArray& name) {
    QFile status(u"/proc/self/status"_s);
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':')) {
            // A line such as "VmRSS:   2048 kB" is cut to "2048 kB", then to "2048", and gives
            // 2097152 bytes. The colon in the match keeps a name from matching a longer one.
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    return 0;
}

/// How far the memory peaks above where it stands, while the work runs.
qint64 PeakGrowth(const std::function<void()>& work) {
    QFile peak(u"/proc/self/clear_refs"_s);
    EXPECT_TRUE(peak.open(QIODevice::WriteOnly) && peak.write("5") == 1); // Lowers the peak to the present.
    // QFile buffers what is written, so closing it makes sure the reset has reached the kernel
    // before the work starts.
    peak.close();
    const qint64 before = MemoryFigure("VmRSS");
    work();
    return MemoryFigure("VmHWM") - before;
}

Sample Read(const char* json) {
    return Json::Parse<Sample>(QString::fromUtf8(json));
}

TEST(Json, WritesBackExactlyWhatItRead) {
    // The text has no spaces and follows the order of Fields, since the comparison is exact.
    // 9007199254740993 is 2^53 + 1, which a double can't hold, 1500.50 must keep its last zero,
    // and the goals "A" and "a" must stay two keys.
    const char* json = R"({"text":"تیم \"⚽\"\\\n\u0001","count":-3,"big":9007199254740993,"share":0.35,)"
                       R"("money":1500.50,"flag":true,"note":"","at":"2026-03-01T12:00:00.1234567Z",)"
                       R"("club":{"name":"a"},"clubs":[{"name":"b"}],"gaps":[1,null],"goals":{"A":1,"a":2}})";
    EXPECT_EQ(Json::Serialize(Read(json)).toStdString(), json);
}

TEST(Json, WritesNullsUnlessAFieldOmitsThem) {
    EXPECT_EQ(Json::Serialize(Sample()).toStdString(),
              R"({"text":"","count":7,"big":0,"share":0,"money":0,"flag":false,"note":null,"club":null,)"
              R"("clubs":[],"gaps":[],"goals":{}})");
    EXPECT_EQ(Json::Serialize(std::optional<Sample>()), u"null"_s);
}

TEST(Json, ReadsLeniently) {
    // Field names match in any case, and a number read as text keeps its digits. The count inside
    // "unknown" must not reach the field, and the later of two flags wins. Of the two clubs the
    // null is dropped, which leaves one.
    const Sample sample = Read(R"({"TEXT":12.50,"unknown":{"count":[1]},"Big":"42","share":"0.5","money":"1.10",)"
                               R"("flag":false,"flag":true,"clubs":[null,{"name":null}],"gaps":[3.0],"goals":null})");
    EXPECT_EQ(sample.text, u"12.50"_s);
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(sample.big, 42);
    EXPECT_EQ(sample.share, 0.5f);
    EXPECT_EQ(sample.money.ToString(), u"1.10"_s);
    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.clubs.size(), 1);
    EXPECT_THAT(sample.gaps, ElementsAre(3));
}

TEST(Json, WhatNoFieldKeepsIsPassedOverUnstored) {
    QByteArray json = R"({"text":"kept","history":[)";
    while (json.size() < 4'000'000) {
        json += R"({"id":"m1","score":[1,2,3,4],"note":"a long text about the match","more":{"a":1.5,"b":null}},)";
    }
    // The empty object closes the list after its last comma. What follows shows that reading goes
    // on properly after the skipped part.
    json += R"({}],"clubs":[{"name":"a","founded":1900}],"COUNT":3})";
    // The text is converted before the measuring starts, so its two bytes a character don't count
    // towards the growth.
    const QString text = QString::fromUtf8(json);
    Sample sample;
    // Building the members as a tree would take twenty times the text.
    EXPECT_LT(PeakGrowth([&] { sample = Json::Parse<Sample>(text); }), 3 * json.size());
    EXPECT_EQ(sample.text, u"kept"_s);
    EXPECT_EQ(sample.clubs.size(), 1);
    EXPECT_EQ(sample.count, 3);
}

TEST(Json, NoRecordIsNotAnErrorWhereOneMayBeAbsent) {
    for (const char* json : {"", " \n", "null"}) {
        EXPECT_FALSE(Json::Parse<std::optional<Sample>>(QString::fromUtf8(json)));
        // The same texts are an error when the caller asks for a plain Sample, which has no way to
        // say that there is none.
        EXPECT_THROW(Read(json), JsonError);
    }
}

TEST(Json, RefusesMalformedTextsAndWrongTypes) {
    // Several numbers lie just past their type: 2147483648 is one more than an int holds,
    // 9223372036854775808 one more than a qint64, and 1e39 is beyond a float's 3.4e38.
    for (const char* json : {"{",
                             "{}x",
                             "<html>",
                             "[]",
                             "5",
                             R"({"text":[]})",
                             R"({"count":null})",
                             R"({"count":1.5})",
                             R"({"count":"x"})",
                             R"({"count":true})",
                             R"({"count":2147483648})",
                             R"({"big":9223372036854775808})",
                             R"({"share":1e39})",
                             R"({"share":"nan"})",
                             R"({"money":{}})",
                             R"({"flag":"yes"})",
                             R"({"at":"soon"})",
                             R"({"club":"a"})",
                             R"({"clubs":{}})",
                             R"({"goals":[]})"}) {
        EXPECT_THROW(Json::Parse<std::optional<Sample>>(QString::fromUtf8(json)), JsonError) << json;
    }
    // A reader that went one call deeper for each bracket could run out of stack here, so the
    // depth has to end in an error.
    EXPECT_THROW(JsonValue::Parse(u"["_s.repeated(100'000) + u"]"_s.repeated(100'000)), JsonError);
}

TEST(Json, AnErrorNeverQuotesTheText) {
    // One text breaks off inside a string and the other has the wrong type, so both kinds of
    // message are checked.
    for (const char* json : {R"({"text":"secret)", R"({"count":"secret"})"}) {
        EXPECT_THAT([json] { Read(json); },
                    testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))));
    }
}

TEST(Json, TheTokenTreeKeepsOrderAndNumbersAsWritten) {
    const JsonValue tree = JsonValue::Parse(uR"({ "z": 1.0, "a": [1e3, {"b": null}] })"_s);
    EXPECT_EQ(tree.ToJson(), uR"({"z":1.0,"a":[1e3,{"b":null}]})"_s);
    EXPECT_EQ(tree["z"].Text(), u"1.0"_s);
    // The tree tells "Z" from "z", unlike the fields of a record. A missing member gives a null
    // that can itself be looked into.
    EXPECT_TRUE(tree["Z"]["deeper"].IsNull());
}

} // namespace
