#pragma once

#include "startup/BuildSettings.h"

#include <QStringList>

struct CommandLine {
    /// Throws std::runtime_error with one line that tells what is wrong with an option or a build setting.
    static CommandLine Parse(const QStringList& arguments);
    static QString Usage();

    BuildSettings settings;
    QString dataDir;
    bool wantsHelp = false;
    bool wantsVersion = false;
};
