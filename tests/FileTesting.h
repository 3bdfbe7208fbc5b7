// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <csignal>
#include <utility>

#include "platform/ImageFile.h"

namespace orbisk::testing {

// Answers the save dialog at once with a set path and keeps what it was
// offered.
struct SaveAnswer {
    explicit SaveAnswer(QString answer) : path(std::move(answer)) {}
    QString path;
    QStringList offered;

private:
    SaveFileChooserScope scope_{[this](QWidget*, const QString& suggested) {
        offered.push_back(suggested);
        return path;
    }};
};

// A disk that fills up while a file is written: the file size limit fails
// the writes the same way, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

} // namespace orbisk::testing
