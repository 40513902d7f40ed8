/*
 * Checks how the parser turns option words into settings, and that it throws a runtime_error on
 * input it can't use.
 */
#include "startup/CommandLine.h"

#include "support/Testing.h"

namespace {

CommandLine Parse(const QString& options) {
    // Stands in for the program's own name as the first word. Words are split at each space, so no
    // option value here can hold one.
    return CommandLine::Parse((u"kickvale "_s + options).split(u' '));
}

TEST(CommandLine, PicturesComeFromTheServerUnlessToldOtherwise) {
    // The address loses its trailing slash. In the next case --images wins although it comes
    // before --server.
    EXPECT_EQ(Parse(u"--server https://a.test/"_s).settings.imageBaseUrl, u"https://a.test"_s);
    EXPECT_EQ(Parse(u"--images http://b.test --server https://a.test"_s).settings.imageBaseUrl, u"http://b.test"_s);
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    for (const QString& options : {u"--sever x"_s, u"--server"_s, u"--server ftp://a.test"_s, u"--images a.test"_s,
                                   u"--data-dir="_s, u"extra"_s}) {
        EXPECT_THROW(Parse(options), std::runtime_error) << options.toStdString();
    }
}

} // namespace
