#pragma once

#include <QString>

// Tells whether a file may have changed since the last Rearm(), cheaply enough to ask before every read.
// On Linux an inotify watch on the file's folder: the kernel queues the event before the writer's call
// returns, so a change made by any process is seen at the very next question. Where no watch can be set
// (the folder does not exist yet, no inotify), it compares the file's status instead.
class TFileChangeWatch
{
public:
    explicit TFileChangeWatch(const QString &filePath);
    ~TFileChangeWatch();
    TFileChangeWatch(const TFileChangeWatch &) = delete;
    TFileChangeWatch &operator=(const TFileChangeWatch &) = delete;

    // True when the file may differ from what it was at the last Rearm() (always true before the first).
    bool Changed();
    // Call right before reading the file: from here on, every change is reported.
    void Rearm();

private:
    struct TStatus
    {
        bool exists = false;
        qint64 size = 0, inode = 0, mtimeNs = 0, ctimeNs = 0;
        bool operator==(const TStatus &) const = default;
    };
    TStatus ReadStatus() const;
    bool DrainEvents();

    QString fPath;
    QString fFolder;
    int fNotifyFd = -1;
    int fWatch = -1;
    bool fArmed = false;
    TStatus fStatus;
};
