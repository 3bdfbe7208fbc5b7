// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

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

// Root reads any file. While this lives, a process run as root acts as the
// user nobody (effective ids only, so it can return), and file permissions
// hold for it as for anyone; other users stay as they are.
class AsUnprivileged {
public:
    AsUnprivileged()
    {
        if (geteuid() != 0)
            return;
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || setegid(nobody->pw_gid) != 0)
            return;
        if (seteuid(nobody->pw_uid) != 0) {
            if (setegid(group_) != 0)
                ADD_FAILURE() << "cannot return to the group " << group_;
            return;
        }
        dropped_ = true;
    }
    ~AsUnprivileged()
    {
        if (dropped_ && (seteuid(0) != 0 || setegid(group_) != 0))
            ADD_FAILURE() << "cannot return to root";
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;

    bool unprivileged() const { return geteuid() != 0; }

private:
    gid_t group_ = getegid();
    bool dropped_ = false;
};

} // namespace orbisk::testing
