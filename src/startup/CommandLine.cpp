/*
 * Turns the program's arguments into a CommandLine: parse, reject what doesn't fit, lay the given
 * addresses over the build's defaults, then check both addresses. Every problem ends in Reject,
 * whose exception carries the line to show. Help and version are only recorded as flags, so the
 * caller acts on them.
 */
#include "startup/CommandLine.h"

#include <QCommandLineParser>
#include <QUrl>

#include <stdexcept>

namespace {

[[noreturn]] void Reject(const QString& problem) {
    throw std::runtime_error(problem.toStdString());
}

/// Paths are appended to a base address as they are, so it loses its trailing slashes.
QString CheckedBaseUrl(QString text, const QString& what) {
    const QUrl url(text, QUrl::StrictMode);
    // A bare "localhost:8080" is rejected too: QUrl reads "localhost" as the scheme and finds no
    // host.
    if (url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https") || url.hasQuery() ||
        url.hasFragment()) {
        Reject(u"the %1 address must look like https://host[:port], not \"%2\""_s.arg(what, text));
    }
    while (text.endsWith(u'/')) {
        text.chop(1);
    }
    return text;
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    const QCommandLineOption server(u"server"_s, {}, u"URL"_s);
    const QCommandLineOption images(u"images"_s, {}, u"URL"_s);
    const QCommandLineOption dataDir(u"data-dir"_s, {}, u"DIR"_s);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(u"version"_s);

    QCommandLineParser parser;
    parser.addOptions({server, images, dataDir, help, version});
    // Unlike process(), parse() returns errors instead of ending the program, and it needs no
    // application object. It skips the first argument as the program's name.
    if (!parser.parse(arguments)) {
        Reject(parser.errorText() + u" Try --help."_s);
    }
    if (!parser.positionalArguments().isEmpty()) {
        Reject(u"unexpected argument \"%1\". Try --help."_s.arg(parser.positionalArguments().first()));
    }
    // An empty folder would look the same as the option being left out.
    if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty()) {
        Reject(u"--data-dir needs a folder"_s);
    }

    CommandLine line{
        .dataDir = parser.value(dataDir), .wantsHelp = parser.isSet(help), .wantsVersion = parser.isSet(version)};
    BuildSettings& settings = line.settings;
    // The server comes before the images, whatever their order on the command line. With --server
    // A alone both addresses are A; with --images B added, only the pictures come from B.
    if (parser.isSet(server)) {
        settings.apiBaseUrl = settings.imageBaseUrl = parser.value(server);
    }
    if (parser.isSet(images)) {
        settings.imageBaseUrl = parser.value(images);
    }
    // The defaults pass through the same check, so a bad build setting is caught here as well.
    settings.apiBaseUrl = CheckedBaseUrl(settings.apiBaseUrl, u"server"_s);
    settings.imageBaseUrl = CheckedBaseUrl(settings.imageBaseUrl, u"image"_s);
    return line;
}

QString CommandLine::Usage() {
    return uR"(usage: kickvale [OPTION...]

  --server URL    the game server
  --images URL    where its pictures are (default: the server)
  --data-dir DIR  where the sign-in, the settings and the caches are kept
  --version       print the version
  --help          print this text)"_s;
}
